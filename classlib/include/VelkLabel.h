// VelkLabel: a windowless text that its form paints, with an alignment and
// a border.
#ifndef VELKLABEL_H
#define VELKLABEL_H

#include "VelkWindowlessCtrl.h"

class VelkLabel : public VelkWindowlessCtrl
{
public:
    // SetAlignment, GetAlignment and m_nAlignment carry these as plain int, so the numbers must
    // stay as they are. Left alignment has two values, 0 and 3, and a test for it must cover both.
    enum Alignment { LeftNoWrap = 0, Right = 1, Center = 2, LeftWrap = 3 };
    enum BorderStyle { NoBorder = 0, SingleBorder = 1, SunkenBorder = 2, RaisedBorder = 3, EtchedBorder = 4 };

    VelkLabel();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual void Draw(HDC hDC);
    virtual BOOL IsMnemonic(MSG* pMsg);
    virtual LPCSTR GetClassName();
    virtual int GetBorderStyle();
    virtual void SetBorderStyle(int nStyle);
    virtual int GetAlignment();
    virtual void SetAlignment(int nAlignment);
    virtual LPCSTR GetCaption();
    virtual void SetCaption(LPCSTR lpszCaption);

    int m_nAlignment;
    // The label has no window that could keep its text, so the caption is held here.
    VelkString m_strCaption;
    int m_nBorderInset;

private:
    UINT TextFormat(DWORD dwAlign) const;
};

#endif
