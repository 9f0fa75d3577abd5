// Toolbar over the system's toolbar window.
#include "Toolbar.h"

#include "CommonControls.h"
#include "ImageList.h"

#include <commctrl.h>

namespace velkast::forms {

namespace {

// Keeps ToolbarButton objects that hold their own state and mirrors them into the system toolbar.
// Buttons may be added before the window exists: Insert then does nothing, and AfterCreate inserts
// them in order from the stored fields. Once the window is there, setters store the value and also
// send it. Messages and clicks find a button by its command id, whereas deletion goes by position,
// so buttons_ and the window must keep the same order.
BYTE SystemStyle(ButtonStyleConstants style)
{
    switch (style) {
    case tbrCheck:
        return BTNS_CHECK;
    case tbrButtonGroup:
        return BTNS_CHECKGROUP;
    // Both are gaps to the system, so a placeholder is made as a separator.
    case tbrSeparator:
    case tbrPlaceholder:
        return BTNS_SEP;
    case tbrDropdown:
        return BTNS_DROPDOWN;
    default:
        return BTNS_BUTTON;
    }
}

}

ToolbarButton::ToolbarButton(Toolbar& toolbar, std::wstring key, ButtonStyleConstants style, long image,
                             int commandId)
    : toolbar_(toolbar), key_(std::move(key)), style_(style), image_(image), commandId_(commandId)
{
}

long ToolbarButton::Index() const
{
    return toolbar_.IndexOf(*this);
}

LRESULT ToolbarButton::Send(UINT message, LPARAM lParam) const
{
    // Without a window nothing is sent and the result is 0; the caller's field keeps the value for
    // Insert to use later.
    return toolbar_.hWnd() ? SendMessageW(toolbar_.hWnd(), message, static_cast<WPARAM>(commandId_), lParam) : 0;
}

void ToolbarButton::SetImage(long image)
{
    image_ = image;
    Send(TB_CHANGEBITMAP, image > 0 ? image - 1 : I_IMAGENONE);
}

void ToolbarButton::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Send(TB_ENABLEBUTTON, MAKELONG(enabled, 0));
}

void ToolbarButton::SetVisible(bool visible)
{
    visible_ = visible;
    // The message asks whether to hide, so the flag is turned round.
    Send(TB_HIDEBUTTON, MAKELONG(!visible, 0));
}

void ToolbarButton::SetValue(bool value)
{
    value_ = value;
    // Check and group buttons stay down as checked; other styles take the pressed state instead.
    Send(style_ == tbrCheck || style_ == tbrButtonGroup ? TB_CHECKBUTTON : TB_PRESSBUTTON, MAKELONG(value, 0));
}

const wchar_t* Toolbar::WindowClass() const
{
    EnsureCommonControls();
    return TOOLBARCLASSNAMEW;
}

DWORD Toolbar::WindowStyle() const
{
    return TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP | CCS_NODIVIDER | (Wrappable ? TBSTYLE_WRAPABLE : 0);
}

ToolbarButton& Toolbar::AddButton(const std::wstring& key, ButtonStyleConstants style, long image)
{
    // Command ids count up and are not reused after a removal, so an id keeps meaning the same
    // button while positions shift.
    buttons_.Add(std::make_unique<ToolbarButton>(*this, key, style, image, nextCommand_++), key);
    ToolbarButton& button = *buttons_.Item(buttons_.Count());
    Insert(button);
    return button;
}

long Toolbar::IndexOf(const ToolbarButton& button) const
{
    for (long i = 1; i <= buttons_.Count(); ++i) {
        if (buttons_.Item(i).get() == &button)
            return i;
    }
    return 0;
}

void Toolbar::RemoveButton(long index)
{
    buttons_.Item(index);  // raises the collection's error for an index out of range
    // The window counts from 0, so button 3 is deleted as 2.
    if (hWnd())
        Send(TB_DELETEBUTTON, static_cast<WPARAM>(index - 1));
    buttons_.Remove(index);
}

SIZE Toolbar::ButtonSize() const
{
    const LRESULT size = Send(TB_GETBUTTONSIZE);
    // The width is in the low word and the height in the high word.
    return {LOWORD(size), HIWORD(size)};
}

void Toolbar::SetButtonSize(SIZE size)
{
    Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy));
}

void Toolbar::AutoSize()
{
    Send(TB_AUTOSIZE);
}

void Toolbar::Insert(const ToolbarButton& button)
{
    if (!hWnd())
        return;
    TBBUTTON system{};
    system.iBitmap = button.image_ > 0 ? static_cast<int>(button.image_ - 1) : I_IMAGENONE;
    system.idCommand = button.commandId_;
    system.fsState = static_cast<BYTE>((button.enabled_ ? TBSTATE_ENABLED : 0) | (button.visible_ ? 0 : TBSTATE_HIDDEN) |
                                       (button.value_ ? TBSTATE_CHECKED : 0));
    system.fsStyle = SystemStyle(button.style_);
    Send(TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&system));
}

void Toolbar::AfterCreate()
{
    // The toolbar must know the structure's size before the first button is added.
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    if (Images && Images->Handle())
        Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(Images->Handle()));
    for (long i = 1; i <= buttons_.Count(); ++i)
        Insert(*buttons_.Item(i));
    Send(TB_AUTOSIZE);
}

bool Toolbar::OnCommand(int, int id)
{
    for (long i = 1; i <= buttons_.Count(); ++i) {
        ToolbarButton& button = *buttons_.Item(i);
        if (button.commandId_ != id)
            continue;
        // The system has already switched the button by the time the command arrives, so its new
        // state is read back before ButtonClick sees Value.
        if (button.style_ == tbrCheck || button.style_ == tbrButtonGroup)
            button.value_ = Send(TB_ISBUTTONCHECKED, static_cast<WPARAM>(id)) != 0;
        if (ButtonClick)
            ButtonClick(button);
        return true;
    }
    return false;
}

bool Toolbar::OnNotify(NMHDR* header, LRESULT& result)
{
    if (header->code != TTN_GETDISPINFOW || header->hwndFrom != reinterpret_cast<HWND>(Send(TB_GETTOOLTIPS)))
        return false;
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    for (long i = 1; i <= buttons_.Count(); ++i) {
        const ToolbarButton& button = *buttons_.Item(i);
        // For a toolbar's tips idFrom is the command id, and the text stays owned by the button.
        if (static_cast<UINT_PTR>(button.commandId_) == header->idFrom)
            info->lpszText = const_cast<wchar_t*>(button.ToolTipText.c_str());
    }
    result = 0;
    return true;
}

}
