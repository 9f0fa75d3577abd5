// VelkFrame: a group box.
#include "VelkFrame.h"

#include "VelkFormLoader.h"

// Zero leaves out kind flags such as those a label sets.
VelkFrame::VelkFrame()
{
    m_dwKind = 0;
}

// BS_GROUPBOX is a button type held in the low four style bits, so those bits are cleared first.
BOOL VelkFrame::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    VelkString strCaption;
    if (pLoader)
        pLoader->GetText("Caption", strCaption);
    return VelkBaseCtrl::Create((dwStyle & ~0xFu) | BS_GROUPBOX, dwExStyle, "BUTTON", strCaption, pLoader);
}

BOOL VelkFrame::CanFocus()
{
    return FALSE;
}

LPCSTR VelkFrame::GetClassName()
{
    return "VelkFrame";
}
