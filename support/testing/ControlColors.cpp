// Asking a control's parent for the control's colours.
#include "ControlColors.h"

#include "GdiObject.h"

namespace velkast::testing {

namespace {

// Plays the part of an edit control that asks its parent for colours before it paints. The message
// depends on the control's class, style and enabled state, and the answer is read from both the
// returned brush and the device context sent along.
UINT ColorMessage(HWND control)
{
    wchar_t className[16] = L"";
    GetClassNameW(control, className, 16);
    const bool editable = CompareStringOrdinal(className, -1, L"Edit", -1, TRUE) == CSTR_EQUAL
                          && !(GetWindowLongW(control, GWL_STYLE) & ES_READONLY) && IsWindowEnabled(control);
    return editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
}

}

ControlColors AskParentForColors(HWND control)
{
    const win32::MemoryDeviceContext dc;
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(control), ColorMessage(control),
                                                             reinterpret_cast<WPARAM>(dc.Get()),
                                                             reinterpret_cast<LPARAM>(control)));
    ControlColors colors;
    LOGBRUSH description{};
    // A null result or a handle that is not a brush leaves the background at its initial value.
    if (brush && GetObjectW(brush, sizeof(description), &description) == sizeof(description))
        colors.background = description.lbColor;
    // The parent sets this colour on the device context while it handles the message, so it can
    // only be read afterwards.
    colors.textBackground = GetBkColor(dc.Get());
    return colors;
}

}
