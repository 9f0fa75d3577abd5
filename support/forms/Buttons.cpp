// Click events and values of the button controls, and the face of a
// graphical button.
#include "Buttons.h"

#include "Form.h"
#include "GdiObject.h"

#include <commctrl.h>

namespace velkast::forms {

DWORD CommandButton::WindowStyle() const
{
    // Owner drawing is a button type like the push button types and cannot be combined with them,
    // so Default does not alter the style here. It makes Windows ask for the face, which
    // OnDrawItem paints.
    if (Graphical)
        return WS_TABSTOP | BS_OWNERDRAW;
    return WS_TABSTOP | (Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

COLORREF CommandButton::BackColor() const
{
    // CLR_INVALID stands for no colour set; the system colour is then looked up at each call, so a
    // changed colour scheme is followed.
    return backColor_ == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : backColor_;
}

void CommandButton::SetBackColor(COLORREF color)
{
    backColor_ = color;
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

bool CommandButton::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (!Graphical)
        return false;
    RECT face = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const velkast::win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(BackColor()));
    FillRect(item.hDC, &face, brush.get());
    DrawEdge(item.hDC, &face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // Shifts the caption and focus rectangle, not the edge already drawn, by one pixel, so the
    // text seems to sink with the button.
    if (pushed)
        OffsetRect(&face, 1, 1);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    const std::wstring caption = Caption();
    DrawTextW(item.hDC, caption.c_str(), -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (item.itemState & ODS_FOCUS) {
        InflateRect(&face, -3, -3);
        DrawFocusRect(item.hDC, &face);
    }
    return true;
}

bool CommandButton::OnCommand(int code, int)
{
    if (code != BN_CLICKED)
        return false;
    if (Click)
        Click();
    return true;
}

void CheckBox::AfterCreate()
{
    // Hands over a value set before there was a window.
    Send(BM_SETCHECK, static_cast<WPARAM>(value_));
}

CheckBoxConstants CheckBox::Value() const
{
    // The box toggles itself on a click, so the window knows the true state; value_ answers only
    // while there is no window.
    return hWnd() ? static_cast<CheckBoxConstants>(Send(BM_GETCHECK)) : value_;
}

void CheckBox::SetValue(CheckBoxConstants value)
{
    // Has to be worked out before BM_SETCHECK, after which the old state is lost. That message
    // sends no BN_CLICKED, so Click is run here, and only for a real change: setting vbChecked
    // twice runs it once.
    const bool changed = Value() != value;
    value_ = value;
    Send(BM_SETCHECK, static_cast<WPARAM>(value));
    if (changed && hWnd() && Click)
        Click();
}

bool CheckBox::OnCommand(int code, int)
{
    if (code != BN_CLICKED)
        return false;
    value_ = Value();
    if (Click)
        Click();
    return true;
}

bool OptionButton::Value() const
{
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void OptionButton::SetValue(bool value)
{
    if (!hWnd() || Value() == value)
        return;
    if (value) {
        // BM_SETCHECK changes one button only, unlike a user's click, so the others are cleared by
        // hand. Only children of the same parent window are visited, which keeps the groups of
        // separate frames apart. The cleared buttons do not run their Click.
        for (HWND sibling = GetWindow(GetParent(hWnd()), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            if (sibling != hWnd() && (GetWindowLongW(sibling, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    Send(BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED);
    if (value && Click)
        Click();
}

bool OptionButton::OnCommand(int code, int)
{
    if (code != BN_CLICKED)
        return false;
    if (Click)
        Click();
    return true;
}

Frame::~Frame()
{
    // Must happen before the base destructor destroys the window: the messages sent then would
    // reach ContainerProcedure with a pointer to a Frame that is already gone.
    if (hWnd())
        RemoveWindowSubclass(hWnd(), ContainerProcedure, 0);
}

void Frame::AfterCreate()
{
    SetWindowSubclass(hWnd(), ContainerProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK Frame::ContainerProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data)
{
    const auto* frame = reinterpret_cast<Frame*>(data);
    // Controls inside the frame notify their direct parent, which is the frame's window. What the
    // form takes is answered with the form's result; everything else goes on to the group box
    // itself.
    if (LRESULT result = 0; frame->PassChildMessageToForm(message, wParam, lParam, result))
        return result;
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}
