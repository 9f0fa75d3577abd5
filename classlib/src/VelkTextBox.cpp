// VelkTextBox and VelkNumTextBox.
#include "VelkTextBox.h"

#include "VelkFormLoader.h"
#include "VelkNumTextBox.h"

VelkTextBox::VelkTextBox()
{
}

// Both text boxes are created here; they differ only in the style bits they pass. The initial text
// is the form's "Text" value, and without a loader none is read.
BOOL VelkTextBox::CreateWithText(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszWindowClass, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    VelkString strText;
    if (pLoader)
        pLoader->GetText("Text", strText);
    return VelkBaseCtrl::Create(dwStyle, dwExStyle, lpszWindowClass, strText, pLoader);
}

// The class and text arguments are ignored: the class is fixed as EDIT and the text comes from the
// loader.
BOOL VelkTextBox::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    return CreateWithText(dwStyle, dwExStyle, "EDIT", pLoader);
}

HRESULT VelkTextBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // Other notifications are declined, so ReflectToControl reports them as unhandled and the
        // parent window's OnCommand receives them.
        if (HIWORD(wParam) != EN_CHANGE)
            return E_NOTIMPL;
        FireEvent(VELK_DISPID_CHANGE);
        *pResult = 1;
        return S_OK;
    }
    return VelkBaseCtrl::OnMessage(message, wParam, lParam, pResult);
}

LPCSTR VelkTextBox::GetClassName()
{
    return "VelkTextBox";
}

void VelkTextBox::SetSelStart(int nPosition)
{
    SendMessageA(m_hWnd, EM_SETSEL, nPosition, nPosition);
}

// Keeps the start of the selection and moves its end: start 3 with nLength 4 selects from 3 to 7.
void VelkTextBox::SetSelLength(int nLength)
{
    DWORD dwStart = 0;
    SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), 0);
    SendMessageA(m_hWnd, EM_SETSEL, dwStart, dwStart + nLength);
}

BOOL VelkNumTextBox::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    return CreateWithText(dwStyle | ES_NUMBER, dwExStyle, "EDIT", pLoader);
}

LPCSTR VelkNumTextBox::GetClassName()
{
    return "VelkNumTextBox";
}
