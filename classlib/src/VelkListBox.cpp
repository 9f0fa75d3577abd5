// VelkListBox.
#include "VelkListBox.h"

BOOL VelkListBox::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    // Without LBS_NOTIFY the box would not report selection changes, and OnMessage would have no
    // click to fire.
    return VelkBaseCtrl::Create(dwStyle | LBS_NOTIFY | LBS_HASSTRINGS, dwExStyle, "LISTBOX", 0, pLoader);
}

HRESULT VelkListBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (HIWORD(wParam) == LBN_SELCHANGE)
            FireEvent(VELK_DISPID_CLICK);
        return E_NOTIMPL;
    }
    // Only reports the scrolling; the message still goes on to the base class.
    if (message == WM_VSCROLL)
        FireEvent(VELK_DISPID_SCROLL);
    return VelkBaseCtrl::OnMessage(message, wParam, lParam, pResult);
}

LPCSTR VelkListBox::GetClassName()
{
    return "VelkListBox";
}

void VelkListBox::GetText(VelkString& strText)
{
    strText = "";
    const LRESULT nSelected = SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0);
    if (nSelected == LB_ERR)
        return;
    // The length leaves out the terminating NUL, hence the extra byte reserved below.
    const LRESULT nLength = SendMessageA(m_hWnd, LB_GETTEXTLEN, nSelected, 0);
    if (nLength == LB_ERR)
        return;
    strText.Reserve(static_cast<int>(nLength) + 1);
    // GetBuffer comes after Reserve, which may replace the buffer, and it marks the length as
    // unknown so that it is counted again.
    SendMessageA(m_hWnd, LB_GETTEXT, nSelected, reinterpret_cast<LPARAM>(strText.GetBuffer()));
}

void VelkListBox::SetText(LPCSTR lpszText)
{
    // Searching from -1 covers the whole list and ignores case. Without a match the result is
    // LB_ERR, -1, which clears the selection.
    SendMessageA(m_hWnd, LB_SETCURSEL, SendMessageA(m_hWnd, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(lpszText)),
                 0);
}

void VelkListBox::AddItem(LPCSTR lpszText)
{
    SendMessageA(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void VelkListBox::SetListIndex(int nIndex)
{
    // An index of -1 clears the selection. Setting it by message sends no LBN_SELCHANGE, so no
    // click event follows.
    SendMessageA(m_hWnd, LB_SETCURSEL, nIndex, 0);
}

int VelkListBox::GetListIndex()
{
    return static_cast<int>(SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0));
}
