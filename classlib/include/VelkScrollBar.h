// VelkHScroll and VelkVScroll: scroll bars with the form's "Min", "Max",
// "Value", "SmallChange" and "BigChange"; moving the thumb fires Scroll,
// a new value Change.
#ifndef VELKSCROLLBAR_H
#define VELKSCROLLBAR_H

#include "VelkBaseCtrl.h"

class VelkScrollBar : public VelkBaseCtrl
{
public:
    VelkScrollBar();
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    int GetValue();
    void SetValue(int nValue);

    int m_nSmallChange;
    int m_nBigChange;

protected:
    BOOL CreateBar(DWORD dwStyle, DWORD dwExStyle, DWORD dwBarStyle, UINT nScrollMessage, VelkFormLoader* pLoader);

private:
    UINT m_nScrollMessage;
};

class VelkHScroll : public VelkScrollBar
{
public:
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual LPCSTR GetClassName();
};

class VelkVScroll : public VelkScrollBar
{
public:
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual LPCSTR GetClassName();
};

#endif
