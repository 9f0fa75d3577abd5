// VelkImage: a windowless picture box that its form paints; the picture
// fills the control's rectangle.
#ifndef VELKIMAGE_H
#define VELKIMAGE_H

#include "VelkWindowlessCtrl.h"

class VelkImage : public VelkWindowlessCtrl
{
public:
    VelkImage();
    virtual ~VelkImage();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual void Draw(HDC hDC);
    virtual LPCSTR GetClassName();
    // Shows that picture (a reference is added), or none for 0.
    void SetImage(IPicture* pPicture);

    IPicture* m_pPicture;
};

#endif
