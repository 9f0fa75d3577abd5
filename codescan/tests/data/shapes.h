// shapes.h : drawing shapes for the sketch sample
//
#ifndef SHAPES_H
#define SHAPES_H

#include <vector>
#include "geometry.h"

class CCanvas;

/* A shape knows its bounds and draws itself
   onto a canvas. */
class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
public:
    CShape();
    CShape(const CRect& rcBounds, COLORREF crLine = RGB(0, 0, 0));
    virtual ~CShape();

    virtual void Draw(CDC* pDC) const = 0;
    virtual BOOL HitTest(CPoint pt) const;
    const CRect& GetBounds() const { return m_rcBounds; }
    bool operator==(const CShape& other) const;
    static int GetCount();

protected:
    void Invalidate(CCanvas* pCanvas,
                    BOOL bErase);
    CRect m_rcBounds;
    COLORREF m_crLine;
    static int s_nCount;

private:
    char m_szLabel[64];	// shown in the status bar
    std::vector<CPoint> m_points;
};

class CCircle : public CShape
{
public:
    CCircle(CPoint ptCenter, int nRadius);
    void Draw(CDC* pDC) const;
    double Area() const;
private:
    int m_nRadius;
};

extern "C" {
int ShapesVersion(void);
}

#endif
