// Outlines drawn on the display with NOT-XOR.
#include "ScreenOutline.h"

#include "GdiObject.h"

namespace velkast::shell {

namespace {

// Draws outlines on the whole display, first reporting each one to an optional recorder. The
// recorder sits in a function-local static that starts empty and is replaced through
// SetScreenOutlineRecorder.
std::function<void(const RECT&, ScreenOutlinePen)>& Recorder()
{
    static std::function<void(const RECT&, ScreenOutlinePen)> recorder;
    return recorder;
}

}

void SetScreenOutlineRecorder(std::function<void(const RECT& rect, ScreenOutlinePen kind)> recorder)
{
    Recorder() = std::move(recorder);
}

void DrawScreenOutline(const RECT& rect, HPEN pen, ScreenOutlinePen kind)
{
    // Reported before the device context is made, so a rectangle is recorded even when the display
    // can't be opened.
    if (Recorder())
        Recorder()(rect, kind);
    const HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    if (!display)
        return;
    const int previousMode = SetROP2(display, R2_NOTXORPEN);
    {
        // The inner block ends both selections before the context is deleted.
        win32::SelectedObject brush(display, GetStockObject(NULL_BRUSH));
        win32::SelectedObject selectedPen(display, pen);
        Rectangle(display, rect.left, rect.top, rect.right, rect.bottom);
    }
    SetROP2(display, previousMode);
    DeleteDC(display);
}

}
