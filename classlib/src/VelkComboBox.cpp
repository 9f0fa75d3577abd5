// VelkComboBox.
#include "VelkComboBox.h"

#include <string.h>

BOOL VelkComboBox::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    const int nWidth = m_rect.right - m_rect.left;
    // Taken from the design rectangle, which gives the closed height: 20 pixels here make a window
    // of 160 below, list included.
    const int nHeight = m_rect.bottom - m_rect.top;
    // CBS_HASSTRINGS makes even an owner-drawn box keep its item strings, which GetText and
    // SetText read and search.
    if (!CreateWithText(dwStyle | CBS_HASSTRINGS, dwExStyle, "COMBOBOX", pLoader))
        return FALSE;
    // The window's height is the height the list opens to.
    SetWindowPos(m_hWnd, 0, 0, 0, nWidth, 8 * nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

HRESULT VelkComboBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // A selection fires the click event but still returns E_NOTIMPL, while an edit is reported
        // as handled.
        if (HIWORD(wParam) == CBN_SELCHANGE) {
            FireEvent(VELK_DISPID_CLICK);
        } else if (HIWORD(wParam) == CBN_EDITCHANGE) {
            FireEvent(VELK_DISPID_CHANGE);
            *pResult = 1;
            return S_OK;
        }
        return E_NOTIMPL;
    }
    // Scrolling fires its event and then goes on to the base class as well.
    if (message == WM_VSCROLL)
        FireEvent(VELK_DISPID_SCROLL);
    return VelkBaseCtrl::OnMessage(message, wParam, lParam, pResult);
}

LPCSTR VelkComboBox::GetClassName()
{
    return "VelkComboBox";
}

void VelkComboBox::GetText(VelkString& strText)
{
    // Reads the selected item from the list, because during CBN_SELCHANGE the edit field still
    // shows the old text. With nothing selected, the window's own text is the answer.
    const LRESULT nSelected = SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0);
    if (nSelected == CB_ERR) {
        VelkBaseCtrl::GetText(strText);
        return;
    }
    const LRESULT nLength = SendMessageA(m_hWnd, CB_GETLBTEXTLEN, nSelected, 0);
    strText = "";
    if (nLength == CB_ERR)
        return;
    // One more than the length for the terminating null: 5 characters need 6 bytes.
    strText.Reserve(static_cast<int>(nLength) + 1);
    SendMessageA(m_hWnd, CB_GETLBTEXT, nSelected, reinterpret_cast<LPARAM>(strText.GetBuffer()));
}

void VelkComboBox::SetText(LPCSTR lpszText)
{
    // CBS_DROPDOWNLIST is 3, the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2) together, so both
    // must be set; a plain bit test would match those styles too.
    if ((m_dwStyle & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST) {
        // The search starts after item 0 and wraps round.
        const LRESULT nFound = SendMessageA(m_hWnd, CB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(lpszText));
        if (nFound != CB_ERR) {
            // Selecting the current item again is skipped. Text that matches no item falls through
            // to the base class.
            if (SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0) != nFound)
                SendMessageA(m_hWnd, CB_SETCURSEL, nFound, 0);
            return;
        }
    }
    VelkBaseCtrl::SetText(lpszText);
}

void VelkComboBox::AddItem(LPCSTR lpszText)
{
    SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void VelkComboBox::SetListIndex(int nIndex)
{
    // An index of -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so a change made
    // here fires no click event.
    SendMessageA(m_hWnd, CB_SETCURSEL, nIndex, 0);
}

int VelkComboBox::GetListIndex()
{
    // Gives -1 (CB_ERR) when nothing is selected.
    return static_cast<int>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0));
}

LPARAM VelkComboBox::GetItemData(int nIndex)
{
    // A bad index gives CB_ERR, which cannot be told from a stored value of -1.
    return SendMessageA(m_hWnd, CB_GETITEMDATA, nIndex, 0);
}
