// VelkListBox: a LISTBOX window; its text is the selected item's.
#ifndef VELKLISTBOX_H
#define VELKLISTBOX_H

#include "VelkBaseCtrl.h"

class VelkListBox : public VelkBaseCtrl
{
public:
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LPCSTR GetClassName();
    virtual void GetText(VelkString& strText);
    // Selects the item with exactly that text.
    virtual void SetText(LPCSTR lpszText);
    void AddItem(LPCSTR lpszText);
    void SetListIndex(int nIndex);
    int GetListIndex();
};

#endif
