// VelkShapeList: the shapes of a designed form (ellipses, lines,
// rectangles, polylines, rounded rectangles), drawn by the window's default
// OnPaint from the static table that the generated shape block builds.
#ifndef VELKSHAPELIST_H
#define VELKSHAPELIST_H

#include <windows.h>

class VelkWindow;

enum VelkShapeKind
{
    VelkShapeEllipse = 1,
    VelkShapeLine = 2,
    VelkShapeRectangle = 3,
    VelkShapePolyline = 4,
    VelkShapeRoundRect = 5
};

// A point of a polyline, relative to the shape's left and top; a set flag
// draws a line from this point to the next. The list ends with a negative x.
struct VelkShapePoint
{
    POINT pt;
    int flag;
};

// One shape; a table of them ends with a record whose identifier is 0.
struct VelkShape
{
    const void* pIdentifier; // the shape's name as text; 0 ends the table
    LONG nKind;
    LONG left, top, right, bottom;
    COLORREF clrBorder;
    COLORREF clrFill;
    LONG nBorderWidth; // a negative width draws without pen
    LONG nLineStyle;   // lines: 1 horizontal, 2 vertical, 3 and 4 diagonal
    const VelkShapePoint* pPoints;
};

class VelkShapeList
{
public:
    VelkShapeList();
    void SetShapes(VelkWindow* pWindow, const VelkShape* pShapes);
    virtual void Draw(HDC hDC);
    virtual ~VelkShapeList();
    // The record at that index of the table; 0 without a table.
    const VelkShape* GetShape(int nIndex) const;

private:
    void DrawShape(HDC hDC, const VelkShape& shape);
    VelkWindow* m_pWindow;
    const VelkShape* m_pShapes;
};

// The generated shape block:
//   MAKE_SHAPE_DATA(<name>) <point list>;     one per polyline, first
//   BEGIN_SHAPES(<form>)
//   ADD_SHAPE_CIRCLE(<name>,left,top,width,height,border,fill,borderWidth)
//   ADD_SHAPE_LINE(<name>,left,top,width,height,border,borderWidth,style)
//   ADD_SHAPE_RECT(...) and ADD_SHAPE_ROUNDRECT(...) as ADD_SHAPE_CIRCLE
//   ADD_SHAPE_POLY(<name>,left,top,width,height,border,borderWidth)
//   END_SHAPES(<form>)
// builds the form's static table and hands it to SetShapes.
#define MAKE_SHAPE_DATA(name) static const VelkShapePoint velkShapePoints_##name[] =

#define BEGIN_SHAPES(form)                                                                                  \
    {                                                                                                       \
        static const VelkShape velkShapes_##form[] = {

#define VELK_SHAPE_RECORD(name, kind, l, t, w, h, border, fill, width, style, points)                      \
    {#name, kind, (l), (t), (l) + (w), (t) + (h), (COLORREF)(border), (COLORREF)(fill), (width), (style), points},

#define ADD_SHAPE_CIRCLE(name, l, t, w, h, border, fill, width)                                             \
    VELK_SHAPE_RECORD(name, VelkShapeEllipse, l, t, w, h, border, fill, width, 0, 0)
#define ADD_SHAPE_LINE(name, l, t, w, h, border, width, style)                                              \
    VELK_SHAPE_RECORD(name, VelkShapeLine, l, t, w, h, border, 0, width, style, 0)
#define ADD_SHAPE_RECT(name, l, t, w, h, border, fill, width)                                               \
    VELK_SHAPE_RECORD(name, VelkShapeRectangle, l, t, w, h, border, fill, width, 0, 0)
#define ADD_SHAPE_POLY(name, l, t, w, h, border, width)                                                     \
    VELK_SHAPE_RECORD(name, VelkShapePolyline, l, t, w, h, border, 0, width, 0, velkShapePoints_##name)
#define ADD_SHAPE_ROUNDRECT(name, l, t, w, h, border, fill, width)                                          \
    VELK_SHAPE_RECORD(name, VelkShapeRoundRect, l, t, w, h, border, fill, width, 0, 0)

#define END_SHAPES(form)                                                                                    \
            {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}                                                              \
        };                                                                                                  \
        SetShapes(velkShapes_##form);                                                                       \
    }

#endif
