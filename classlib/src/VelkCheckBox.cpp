// VelkCheckBox and VelkRadioButton.
#include "VelkCheckBox.h"

#include "VelkFormLoader.h"
#include "VelkRadioButton.h"

VelkCheckBox::VelkCheckBox()
{
    m_dwKind = VELK_KIND_TAB_ORDER | VELK_KIND_BUTTON;
    m_bMnemonic = TRUE;
}

BOOL VelkCheckBox::CreateButton(DWORD dwStyle, DWORD dwExStyle, VelkFormLoader* pLoader)
{
    // The common properties are read before the window is created. Without a loader the caption
    // stays empty and the button starts unchecked.
    LoadCommonProps(pLoader);
    VelkString strCaption;
    if (pLoader)
        pLoader->GetText("Caption", strCaption);
    if (!VelkBaseCtrl::Create(dwStyle, dwExStyle, "BUTTON", strCaption, pLoader))
        return FALSE;
    long lValue = 0;
    if (pLoader && SUCCEEDED(pLoader->GetLong("Value", &lValue)) && lValue)
        SendMessageA(m_hWnd, BM_SETCHECK, 1, 0);
    return TRUE;
}

BOOL VelkCheckBox::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    // The low four bits hold the button type and must be cleared first: a leftover 8 combined with
    // BS_AUTOCHECKBOX (3) would give 11, an owner-drawn button.
    return CreateButton((dwStyle & ~0xFu) | BS_AUTOCHECKBOX, dwExStyle, pLoader);
}

HRESULT VelkCheckBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // Other notifications are reported as not handled.
        if (HIWORD(wParam) != BN_CLICKED)
            return E_NOTIMPL;
        FireEvent(VELK_DISPID_CLICK);
        *pResult = 1;
        return S_OK;
    }
    return VelkBaseCtrl::OnMessage(message, wParam, lParam, pResult);
}

LPCSTR VelkCheckBox::GetClassName()
{
    return "VelkCheckBox";
}

BOOL VelkCheckBox::GetCheck()
{
    // A third-state box reports 2, which reads as FALSE here.
    return SendMessageA(m_hWnd, BM_GETCHECK, 0, 0) == 1;
}

void VelkCheckBox::SetCheck(BOOL bCheck)
{
    SendMessageA(m_hWnd, BM_SETCHECK, bCheck ? 1 : 0, 0);
}

BOOL VelkRadioButton::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    // The same clearing of the type bits as for the check box; with the automatic style Windows
    // itself unchecks the other buttons of the group.
    return CreateButton((dwStyle & ~0xFu) | BS_AUTORADIOBUTTON, dwExStyle, pLoader);
}

LPCSTR VelkRadioButton::GetClassName()
{
    return "VelkRadioButton";
}
