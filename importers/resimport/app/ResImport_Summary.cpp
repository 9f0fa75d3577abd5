/*
 * Keeps the import document, lists its designs in a tree and passes the selected one on.
 * SetDocument rebuilds the tree; a selection notice then runs through DefVelkWindowProc to
 * OnSelectionChanged, which queries the document by the item's text. Items carry no other link to
 * their element, so a design's label must stay equal to its element name.
 */
#include "ResImport_Summary.h"

#include "DesignName.h"
#include "ResImport_Properties.h"

#include <string>

BOOL ResImport_Summary::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    // TVS_SHOWSELALWAYS keeps the selected design marked while the focus is in the properties
    // pane.
    tv.m_dwTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    lpStruct->style &= ~(WS_POPUP | 0x00CB0000);
    lpStruct->style |= WS_CHILD;
    AddControl(tv, "Generic", "tv");
    return VelkWindow::PreCreateWindow(lpStruct);
}

void ResImport_Summary::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)
{
    PrepareDC(hDC, &rctPaint);
    VelkWindow::OnPaint(hDC, rctPaint, fErase);
}

void ResImport_Summary::OnSize(int, SIZE size)
{
    // The pane can be sized before the tree has a window.
    if (tv.m_hWnd)
        SetWindowPos(tv.m_hWnd, 0, 0, 0, size.cx, size.cy, SWP_NOZORDER);
}

HTREEITEM ResImport_Summary::AddItem(HTREEITEM hParent, const char* pszText, BOOL bChildren)
{
    TVINSERTSTRUCTA insert;
    ZeroMemory(&insert, sizeof(insert));
    insert.hParent = hParent;
    insert.hInsertAfter = TVI_LAST;
    // TVIF_CHILDREN makes the tree take cChildren into account, so it is set only for an item that
    // is to have children.
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | (bChildren ? TVIF_CHILDREN : 0);
    insert.item.pszText = const_cast<char*>(pszText);
    insert.item.cChildren = bChildren ? 1 : 0;
    insert.item.lParam = 0;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tv.m_hWnd, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void ResImport_Summary::SetDocument(const DomDocument& document)
{
    // Stored before the old items go, so a selection notice raised by their removal is already
    // answered from the new document.
    m_document = document;
    SendMessageA(tv.m_hWnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    try {
        DomNode file = m_document.SelectSingleNode("/ROOT/FILE");
        const VelkString strFile = file.IsEmpty() ? VelkString("") : file.GetText();
        // Only the part after the last backslash is shown: "C:\SRC\APP.RES" gives "APP.RES". A
        // path without one is shown whole.
        const char* pszSeparator = strrchr(strFile, '\\');
        HTREEITEM hRoot = AddItem(TVI_ROOT, pszSeparator ? pszSeparator + 1 : static_cast<const char*>(strFile), TRUE);
        DomNodeList designs = m_document.SelectNodes("/ROOT/DIALOGS/*");
        const long nCount = designs.IsEmpty() ? 0 : designs.GetLength();
        if (nCount == 0)
            AddItem(hRoot, "no dialogs present", FALSE);
        for (long i = 0; i < nCount; ++i)
            AddItem(hRoot, designs.GetItem(i).GetNodeName(), FALSE);
    } catch (VelkCOMException* pError) {
        delete pError;
    }
}

// Reads the selection notice on its way and still passes it to the base class, as it does with
// other messages.
LRESULT ResImport_Summary::DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (pHeader && pHeader->code == TVN_SELCHANGEDA)
            OnSelectionChanged(reinterpret_cast<const NMTREEVIEWA*>(lParam)->itemNew.hItem);
    }
    return VelkWindow::DefVelkWindowProc(hWnd, message, wParam, lParam);
}

// The design named by the item, or none for the file's item and "no
// dialogs present".
void ResImport_Summary::OnSelectionChanged(HTREEITEM hItem)
{
    if (!m_pProperties)
        return;
    char szText[512] = "";
    TVITEMA item;
    ZeroMemory(&item, sizeof(item));
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = szText;
    item.cchTextMax = 511;
    DomNode design;
    // The file's item has no parent, so it yields no design.
    const BOOL bDesignItem = hItem && SendMessageA(tv.m_hWnd, TVM_GETNEXTITEM, TVGN_PARENT,
                                                    reinterpret_cast<LPARAM>(hItem)) != 0;
    // Only a design's name goes into a query: "no dialogs present" is none.
    if (bDesignItem && SendMessageA(tv.m_hWnd, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) &&
        velkast::resimport::IsValidDesignName(szText) && !m_document.IsEmpty()) {
        try {
            // For an item "IDD_ABOUT" the query is "/ROOT/DIALOGS/IDD_ABOUT". If it throws, the
            // design stays empty.
            design = m_document.SelectSingleNode((std::string("/ROOT/DIALOGS/") + szText).c_str());
        } catch (VelkCOMException* pError) {
            delete pError;
        }
    }
    // Also called with an empty design, which puts the properties pane back to "No selection".
    m_pProperties->SetNode(design);
}
