// VelkCheckBox: an automatic check box; Click when it is clicked.
#ifndef VELKCHECKBOX_H
#define VELKCHECKBOX_H

#include "VelkBaseCtrl.h"

class VelkCheckBox : public VelkBaseCtrl
{
public:
    VelkCheckBox();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LPCSTR GetClassName();
    BOOL GetCheck();
    void SetCheck(BOOL bCheck);

protected:
    // Creates the button with the form's "Caption" and "Value".
    BOOL CreateButton(DWORD dwStyle, DWORD dwExStyle, VelkFormLoader* pLoader);
};

#endif
