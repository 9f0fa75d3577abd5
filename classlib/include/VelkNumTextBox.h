// VelkNumTextBox: a text box that takes digits only (ES_NUMBER).
#ifndef VELKNUMTEXTBOX_H
#define VELKNUMTEXTBOX_H

#include "VelkTextBox.h"

class VelkNumTextBox : public VelkTextBox
{
public:
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual LPCSTR GetClassName();
};

#endif
