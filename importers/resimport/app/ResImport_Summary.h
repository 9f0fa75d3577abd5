// ResImport_Summary: the pane that shows the import document as a tree, the
// opened file's name over one line per design; selecting a design shows it
// in the properties pane.
#ifndef RESIMPORT_SUMMARY_H
#define RESIMPORT_SUMMARY_H

#include <velkast.h>

#include "CTreeView.h"
#include "DomDocument.h"

class ResImport_Properties;

class ResImport_Summary : public VelkWindow
{
public:
    CTreeView tv;

    ResImport_Summary() : m_pProperties(0) {}

    void SetPropertiesPane(ResImport_Properties* pProperties) { m_pProperties = pProperties; }
    void SetDocument(const DomDocument& document);
    // The kept document; an empty one when none was set.
    DomDocument GetDocument() const { return m_document; }

protected:
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
    virtual void OnSize(int nFlags, SIZE size);
    virtual LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HTREEITEM AddItem(HTREEITEM hParent, const char* pszText, BOOL bChildren);
    void OnSelectionChanged(HTREEITEM hItem);

    DomDocument m_document;
    ResImport_Properties* m_pProperties;
};

#endif
