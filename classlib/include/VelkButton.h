// VelkButton: a push button, drawn by the library when it has a picture
// (beside, above or below its caption).
#ifndef VELKBUTTON_H
#define VELKBUTTON_H

#include "VelkBaseCtrl.h"

class VelkButton : public VelkBaseCtrl
{
public:
    enum PicturePosition { PictureTop = 0, PictureLeft = 1, PictureRight = 2, PictureBottom = 3 };

    VelkButton();
    virtual ~VelkButton();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LPCSTR GetClassName();
    virtual void DrawItem(DRAWITEMSTRUCT* pItem);

    IPicture* m_pPicture;
    int m_nPicturePosition;

private:
    void DrawFace(DRAWITEMSTRUCT* pItem, const RECT& rect);
    UINT m_nLastState;
};

#endif
