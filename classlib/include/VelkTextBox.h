// VelkTextBox: an EDIT window whose "Text" is its content; it fires Change
// when the text changes.
#ifndef VELKTEXTBOX_H
#define VELKTEXTBOX_H

#include "VelkBaseCtrl.h"

class VelkTextBox : public VelkBaseCtrl
{
public:
    VelkTextBox();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LPCSTR GetClassName();
    void SetSelStart(int nPosition);
    void SetSelLength(int nLength);

protected:
    // Creates the window of that class with the form's "Text".
    BOOL CreateWithText(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszWindowClass, VelkFormLoader* pLoader);
};

#endif
