// VelkComboBox: a COMBOBOX window; its list opens eight times the designed
// height. Click on a new selection, Change on typing, Scroll on WM_VSCROLL.
#ifndef VELKCOMBOBOX_H
#define VELKCOMBOBOX_H

#include "VelkTextBox.h"

class VelkComboBox : public VelkTextBox
{
public:
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LPCSTR GetClassName();
    // The selected item's text; the window text when nothing is selected.
    virtual void GetText(VelkString& strText);
    // A drop-down list selects the item with exactly that text; any other
    // combo box (or an unknown text) sets the window text.
    virtual void SetText(LPCSTR lpszText);
    void AddItem(LPCSTR lpszText);
    // -1 clears the selection.
    void SetListIndex(int nIndex);
    int GetListIndex();
    LPARAM GetItemData(int nIndex);
};

#endif
