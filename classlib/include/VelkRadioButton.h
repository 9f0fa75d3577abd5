// VelkRadioButton: an automatic radio button, checked like a check box.
#ifndef VELKRADIOBUTTON_H
#define VELKRADIOBUTTON_H

#include "VelkCheckBox.h"

class VelkRadioButton : public VelkCheckBox
{
public:
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual LPCSTR GetClassName();
};

#endif
