// Click events and values of the button controls.
#include "Buttons.h"

#include "Form.h"

#include <commctrl.h>

namespace velkast::forms {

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
    Send(BM_SETCHECK, static_cast<WPARAM>(value_));
}

CheckBoxConstants CheckBox::Value() const
{
    return hWnd() ? static_cast<CheckBoxConstants>(Send(BM_GETCHECK)) : value_;
}

void CheckBox::SetValue(CheckBoxConstants value)
{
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
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        const Form* form = reinterpret_cast<Frame*>(data)->Parent();
        if (form && form->hWnd())
            return SendMessageW(form->hWnd(), message, wParam, lParam);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}
