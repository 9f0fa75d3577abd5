// VelkShapeList: drawing the shape table of a form.
#include "VelkShapeList.h"

VelkShapeList::VelkShapeList() : m_pWindow(0), m_pShapes(0)
{
}

VelkShapeList::~VelkShapeList()
{
}

// Keeps the pointers only, so the table and the window must stay valid as long as shapes are
// drawn. A null table makes Draw do nothing.
void VelkShapeList::SetShapes(VelkWindow* pWindow, const VelkShape* pShapes)
{
    m_pWindow = pWindow;
    m_pShapes = pShapes;
}

const VelkShape* VelkShapeList::GetShape(int nIndex) const
{
    // The index is not checked against the end of the table; the caller must stay within it.
    return m_pShapes ? &m_pShapes[nIndex] : 0;
}

void VelkShapeList::Draw(HDC hDC)
{
    if (!m_pShapes || !m_pWindow)
        return;
    // An entry without an identifier ends the table. Shapes are painted in table order, so later
    // ones cover earlier ones.
    for (const VelkShape* pShape = m_pShapes; pShape->pIdentifier; ++pShape)
        DrawShape(hDC, *pShape);
}

// Every pen and brush made for a shape is deleted once it is drawn.
void VelkShapeList::DrawShape(HDC hDC, const VelkShape& shape)
{
    // A negative width means no outline, while 0 still gives a line one pixel wide.
    HPEN hPen = shape.nBorderWidth >= 0 ? CreatePen(PS_SOLID, shape.nBorderWidth, shape.clrBorder)
                                        : CreatePen(PS_NULL, 0, 0);
    HGDIOBJ hOldPen = SelectObject(hDC, hPen);
    HBRUSH hBrush = 0;
    HGDIOBJ hOldBrush = 0;
    // Only closed shapes are filled. For lines hBrush stays null, which also tells the cleanup
    // below to skip it.
    if (shape.nKind == VelkShapeEllipse || shape.nKind == VelkShapeRectangle || shape.nKind == VelkShapeRoundRect) {
        hBrush = CreateSolidBrush(shape.clrFill);
        hOldBrush = SelectObject(hDC, hBrush);
    }
    switch (shape.nKind) {
    case VelkShapeEllipse:
        Ellipse(hDC, shape.left, shape.top, shape.right, shape.bottom);
        break;
    case VelkShapeLine:
        // The style picks a line within the bounds: 1 the top edge, 2 the left edge, 3 the
        // diagonal falling to the right, 4 the one falling to the left. Other values draw nothing.
        switch (shape.nLineStyle) {
        case 1:
            MoveToEx(hDC, shape.left, shape.top, 0);
            LineTo(hDC, shape.right, shape.top);
            break;
        case 2:
            MoveToEx(hDC, shape.left, shape.top, 0);
            LineTo(hDC, shape.left, shape.bottom);
            break;
        case 3:
            MoveToEx(hDC, shape.left, shape.top, 0);
            LineTo(hDC, shape.right, shape.bottom);
            break;
        case 4:
            MoveToEx(hDC, shape.right, shape.top, 0);
            LineTo(hDC, shape.left, shape.bottom);
            break;
        }
        break;
    case VelkShapeRectangle:
        Rectangle(hDC, shape.left, shape.top, shape.right, shape.bottom);
        break;
    case VelkShapePolyline:
        // Points are offsets from the shape's top left corner, and a negative x ends the list.
        if (shape.pPoints && shape.pPoints[0].pt.x >= 0) {
            const VelkShapePoint* pPoint = shape.pPoints;
            MoveToEx(hDC, shape.left + pPoint->pt.x, shape.top + pPoint->pt.y, 0);
            for (; pPoint[1].pt.x >= 0; ++pPoint) {
                const int x = shape.left + pPoint[1].pt.x, y = shape.top + pPoint[1].pt.y;
                // The flag belongs to the point a segment starts from. With (0,0) flagged, (10,0)
                // unflagged and (10,5) last, a line runs to (10,0) and the pen then moves to
                // (10,5) without drawing.
                if (pPoint->flag)
                    LineTo(hDC, x, y);
                else
                    MoveToEx(hDC, x, y, 0);
            }
        }
        break;
    case VelkShapeRoundRect:
        // The corner ellipse is a sixth of each side: a shape of 60 by 30 gets 10 by 5.
        RoundRect(hDC, shape.left, shape.top, shape.right, shape.bottom, (shape.right - shape.left) / 6,
                  (shape.bottom - shape.top) / 6);
        break;
    }
    if (hBrush) {
        // An object must be out of the DC before it can be deleted, so the old ones are selected
        // back first.
        SelectObject(hDC, hOldBrush);
        DeleteObject(hBrush);
    }
    SelectObject(hDC, hOldPen);
    DeleteObject(hPen);
}
