// VelkImage: a windowless picture box that its form paints; the picture
// fills the control's rectangle.
#ifndef VELKIMAGE_H
#define VELKIMAGE_H

#include "VelkBaseCtrl.h"

class VelkImage : public VelkBaseCtrl
{
public:
    VelkImage();
    virtual ~VelkImage();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual BOOL IsVisible();
    virtual BOOL SetVisible(BOOL bVisible);
    virtual void Draw(HDC hDC);
    virtual void Destroy();
    virtual LPCSTR GetClassName();
    // Shows that picture (a reference is added), or none for 0.
    void SetImage(IPicture* pPicture);

    IPicture* m_pPicture;
    BOOL m_bVisible;
};

#endif
