// VelkFrame: a group box.
#include "VelkFrame.h"

#include "VelkFormLoader.h"

VelkFrame::VelkFrame()
{
    m_dwKind = 0;
}

BOOL VelkFrame::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    VARIANT caption;
    VariantInit(&caption);
    caption.vt = VT_BSTR;
    VelkString strCaption;
    if (pLoader && SUCCEEDED(pLoader->GetProperty("Caption", &caption)))
        strCaption = caption.bstrVal;
    VariantClear(&caption);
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
