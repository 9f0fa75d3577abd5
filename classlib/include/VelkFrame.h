// VelkFrame: a group box with its "Caption"; it takes no focus.
#ifndef VELKFRAME_H
#define VELKFRAME_H

#include "VelkBaseCtrl.h"

class VelkFrame : public VelkBaseCtrl
{
public:
    VelkFrame();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual BOOL CanFocus();
    virtual LPCSTR GetClassName();
};

#endif
