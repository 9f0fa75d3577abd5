// CTreeView: the system's tree control as a control of the class library's
// forms, with a client edge and the style bits its pane chooses.
#ifndef CTREEVIEW_H
#define CTREEVIEW_H

#include <velkast.h>

class CTreeView : public VelkBaseCtrl
{
public:
    CTreeView() : m_dwTreeStyle(0) {}

    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual LPCSTR GetClassName();

    DWORD m_dwTreeStyle;
};

#endif
