/*
 * Paints one shape site into a device context, with the border and fill taken from the site and
 * sizes scaled by the zoom. The pen and brush are selected once for all kinds, and the kind then
 * decides which outline is drawn. Polygons also choose a pen for each segment and show node
 * markers while selected.
 */
#include "ShapePainter.h"

#include "GdiObjects.h"

#include "NodeMarkers.h"

namespace designpad::win {

namespace {

constexpr COLORREF kNodeFill = RGB(0, 128, 0);

void PaintPolygon(HDC dc, const ShapeSite& shape, const Rect& r, HPEN border, std::int32_t zoom)
{
    // A segment switched off is still drawn, as a thin dotted line, so it can be found and edited.
    // The width stays 1 at any zoom because wider pens of this kind are drawn solid.
    Pen hidden(CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
    const NodeList& nodes = shape.Nodes();
    const auto at = [&](const ShapeNode& node) { return NodePixel(node, {r.left, r.top}, zoom); };
    // Each node starts the segment to its successor, so 4 nodes give 3 segments; the outline
    // closes only if the last node lies on the first.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        SelectedObject pen(dc, nodes[i].visible ? border : hidden.get());
        const Point from = at(nodes[i]);
        const Point to = at(nodes[i + 1]);
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
    }
    if (!shape.IsSelected())
        return;
    Pen white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    Brush green(CreateSolidBrush(kNodeFill));
    SelectedObject pen(dc, white.get());
    SelectedObject brush(dc, green.get());
    for (const ShapeNode& node : nodes) {
        const Rect marker = NodeMarkerRect(at(node), zoom);
        Rectangle(dc, marker.left, marker.top, marker.right, marker.bottom);
    }
}

// Style 1 runs along the top edge, 2 down the left edge, and 3 and 4 are the two diagonals; other
// values draw nothing.
void PaintLine(HDC dc, const Rect& r, std::int32_t lineStyle)
{
    switch (lineStyle) {
    case 1:
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.right, r.top);
        break;
    case 2:
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.left, r.bottom);
        break;
    case 3:
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.right, r.bottom);
        break;
    case 4:
        MoveToEx(dc, r.right, r.top, nullptr);
        LineTo(dc, r.left, r.bottom);
        break;
    default:
        break;
    }
}

} // namespace

void PaintShape(HDC dc, const ShapeSite& shape, const Rect& r, const SurfaceLook& look)
{
    const std::int32_t zoom = look.view.zoom;
    const int penWidth = shape.BorderWidth() * zoom;
    Pen border(CreatePen(PS_SOLID, penWidth, TranslateColor(shape.BorderColor())));
    Brush fill(CreateSolidBrush(TranslateColor(shape.FillColor())));
    SelectedObject pen(dc, border.get());
    SelectedObject brush(dc, fill.get());
    // GDI centres a wide pen on the outline, so the outline moves inwards by half the pen: a
    // border of 3 at zoom 2 is 6 pixels wide and insets each side by 3. Lines and polygons use the
    // full rectangle instead.
    const Rect inner = r.Inflated(-(penWidth / 2));
    switch (shape.Kind()) {
    case kCircle:
        Ellipse(dc, inner.left, inner.top, inner.right, inner.bottom);
        break;
    case kRectangle:
        Rectangle(dc, inner.left, inner.top, inner.right, inner.bottom);
        break;
    case kRoundRect:
        // The corner ellipse is a sixth of the inner size: 120 by 60 pixels gives corners of 20 by
        // 10.
        RoundRect(dc, inner.left, inner.top, inner.right, inner.bottom, inner.Width() / 6, inner.Height() / 6);
        break;
    case kLine:
        PaintLine(dc, r, shape.LineStyle());
        break;
    case kPolygon:
        PaintPolygon(dc, shape, r, border.get(), zoom);
        break;
    }
}

} // namespace designpad::win
