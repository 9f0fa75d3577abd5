// shapes.cpp : implementation of the shapes
#include "stdafx.h"
#include "shapes.h"

IMPLEMENT_DYNAMIC(CShape, CObject)

int CShape::s_nCount = 0;
static const char* s_pszName = "shape {";

CShape::CShape()
{
    s_nCount++;
}

CShape::CShape(const CRect& rcBounds, COLORREF crLine)
    : m_rcBounds(rcBounds), m_crLine(crLine)
{
    s_nCount++;
}

CShape::~CShape()
{
    s_nCount--;
}

BOOL CShape::HitTest(CPoint pt) const
{
    return m_rcBounds.PtInRect(pt); // inside?
}

bool CShape::operator==(const CShape& other) const
{
    return m_rcBounds == other.m_rcBounds;
}

int CShape::GetCount()
{
    return s_nCount;
}

void CShape::Invalidate(CCanvas* pCanvas, BOOL bErase)
{
    if (pCanvas != NULL)
    {
        pCanvas->InvalidateRect(m_rcBounds, bErase);
    }
}

CCircle::CCircle(CPoint ptCenter, int nRadius)
    : CShape(CRect(ptCenter, ptCenter)), m_nRadius(nRadius)
{
}

void CCircle::Draw(CDC* pDC) const
{
    pDC->Ellipse(m_rcBounds);
}

double CCircle::Area() const
{
    return 3.14159 * m_nRadius * m_nRadius;
}

int ShapesVersion(void)
{
    return 2;
}
