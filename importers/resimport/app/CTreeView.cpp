/*
 * Creates a tree view from m_dwTreeStyle, which must be set beforehand because Create ignores the
 * passed style and class.
 */
#include "CTreeView.h"

BOOL CTreeView::Create(DWORD, DWORD dwExStyle, LPCSTR, LPCSTR lpszText, VelkFormLoader* pLoader)
{
    return VelkBaseCtrl::Create(m_dwTreeStyle | WS_CHILD | WS_VISIBLE, dwExStyle | WS_EX_CLIENTEDGE, GetClassName(),
                                lpszText, pLoader);
}

LPCSTR CTreeView::GetClassName()
{
    return WC_TREEVIEWA;
}
