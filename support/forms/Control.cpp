// The control base: window creation from a layout line and common properties.
#include "Control.h"

#include "Form.h"
#include "ManualDrag.h"

#include <commctrl.h>

namespace velkast::forms {

Control::~Control()
{
    // Ends a drag of this control and takes it off the form's books while the object still exists.
    // After Detach both handles are null, so windows that went with the form are not destroyed a
    // second time.
    ManualDrag::Cancel(*this);
    if (parent_)
        parent_->ForgetControl(this);
    if (toolTip_)
        DestroyWindow(toolTip_);
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void Control::Create(Form& parent, const ControlLayout& layout)
{
    parent_ = &parent;
    name_ = layout.name;
    id_ = parent.NextControlId();
    // A container must have been created before the controls in it, since its window becomes their
    // parent; the layout's position then counts from that container.
    const HWND container = layout.container ? layout.container->hWnd() : parent.ClientWindow();
    DWORD style = WS_CHILD | WindowStyle();
    // Visible and Enabled may be set before there is a window; the stored values become style bits
    // here, so a hidden control does not flash up first.
    if (initiallyVisible_)
        style |= WS_VISIBLE;
    if (!initiallyEnabled_)
        style |= WS_DISABLED;
    hwnd_ = CreateWindowExW(ExtendedStyle(), WindowClass(), layout.caption ? layout.caption : L"", style,
                            parent.ScaleToPixelsX(layout.left), parent.ScaleToPixelsY(layout.top),
                            parent.ScaleToPixelsX(layout.width), parent.ScaleToPixelsY(layout.height), container,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), GetModuleHandleW(nullptr), nullptr);
    // A new window draws in the old system font until it is given another.
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    if (!toolTipText_.empty())
        ShowToolTipText();
    // Comes last, so that derived classes find the window complete and can send it messages.
    AfterCreate();
}

void Control::Detach()
{
    // The tip window is owned by the form's window and goes with it.
    toolTip_ = nullptr;
    hwnd_ = nullptr;
}

void Control::SetToolTipText(const std::wstring& text)
{
    toolTipText_ = text;
    if (hwnd_)
        ShowToolTipText();
}

// Creates the tip window on first need and afterwards only changes its text. The tool is
// recognised by hwnd and uId together, so both must be filled in the same way for adding and
// updating.
void Control::ShowToolTipText()
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // The tool is named by its window handle, and the tip watches that window's mouse messages
    // itself, so the message loop need not relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(hwnd_);
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    tool.lpszText = const_cast<wchar_t*>(toolTipText_.c_str());
    if (!toolTip_) {
        toolTip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(hwnd_, GA_ROOT), nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // An empty text switches the tip off without destroying it; the next text that is not empty
    // switches it on again.
    SendMessageW(toolTip_, TTM_ACTIVATE, !toolTipText_.empty(), 0);
}

// The handlers from here to OnControlColor are defaults for controls without an interest in the
// event: false says it was not handled, a null brush that the control has no colour to give.
bool Control::OnCommand(int, int)
{
    return false;
}

bool Control::OnNotify(NMHDR*, LRESULT&)
{
    return false;
}

bool Control::OnScroll(int)
{
    return false;
}

bool Control::OnDrawItem(const DRAWITEMSTRUCT&)
{
    return false;
}

HBRUSH Control::OnControlColor(HDC)
{
    return nullptr;
}

// For controls that hold others: Windows sends these messages to the direct parent, so a container
// has to hand them up. On false, result is untouched and the caller must treat the message itself.
bool Control::PassChildMessageToForm(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        break;
    default:
        return false;
    }
    if (!parent_ || !parent_->hWnd())
        return false;
    result = SendMessageW(parent_->hWnd(), message, wParam, lParam);
    return true;
}

bool Control::Visible() const
{
    // Reads the control's own style bit. IsWindowVisible would also ask the parents and call every
    // control on a hidden form invisible.
    return hwnd_ ? (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0 : initiallyVisible_;
}

void Control::SetVisible(bool visible)
{
    initiallyVisible_ = visible;
    // SW_SHOWNA shows the control without activating it.
    if (hwnd_)
        ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::Enabled() const
{
    return hwnd_ ? IsWindowEnabled(hwnd_) != FALSE : initiallyEnabled_;
}

void Control::SetEnabled(bool enabled)
{
    initiallyEnabled_ = enabled;
    if (hwnd_)
        EnableWindow(hwnd_, enabled);
}

void Control::SetFocus()
{
    // The leading :: reaches the Windows function, which the member of the same name hides.
    if (hwnd_)
        ::SetFocus(hwnd_);
}

void Control::ZOrder(int position)
{
    if (hwnd_)
        SetWindowPos(hwnd_, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Gives the window's rectangle in pixels within its container, all zero without a window. With the
// container's client area starting at screen point (100, 50), a control from (110, 70) to (190,
// 95) gives (10, 20) to (90, 45), so it is 80 wide and 25 high.
RECT Control::PlaceInContainer() const
{
    RECT place{};
    if (!hwnd_)
        return place;
    GetWindowRect(hwnd_, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

double Control::Left() const { return parent_ ? parent_->PixelsToScaleX(PlaceInContainer().left) : 0; }
double Control::Top() const { return parent_ ? parent_->PixelsToScaleY(PlaceInContainer().top) : 0; }
double Control::Width() const
{
    const RECT place = PlaceInContainer();
    return parent_ ? parent_->PixelsToScaleX(place.right - place.left) : 0;
}
double Control::Height() const
{
    const RECT place = PlaceInContainer();
    return parent_ ? parent_->PixelsToScaleY(place.bottom - place.top) : 0;
}

// Takes the form's scale units counted from the container, the same measure Left, Top, Width and
// Height answer in.
void Control::Move(double left, double top, double width, double height)
{
    if (hwnd_ && parent_)
        MoveWindow(hwnd_, parent_->ScaleToPixelsX(left), parent_->ScaleToPixelsY(top), parent_->ScaleToPixelsX(width),
                   parent_->ScaleToPixelsY(height), TRUE);
}

std::wstring Control::WindowText() const
{
    if (!hwnd_)
        return {};
    // One character more than the length, for the closing null; the second resize cuts to what was
    // copied. "Open" gets a buffer of 5 and ends up with 4.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Control::SetWindowTextValue(const std::wstring& text)
{
    if (hwnd_)
        SetWindowTextW(hwnd_, text.c_str());
}

LRESULT Control::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Without a window the answer is 0, so queries built on it, such as a list's count, give 0
    // before creation and after Detach.
    return hwnd_ ? SendMessageW(hwnd_, message, wParam, lParam) : 0;
}

}
