/*
 * Places polygon nodes on the surface in pixels and finds the first one whose marker square holds
 * a given point.
 */
#include "NodeMarkers.h"

namespace designpad {

Rect NodeMarkerRect(Point nodePixel, std::int32_t zoom)
{
    const std::int32_t half = zoom == 1 ? 3 : 5;
    return {nodePixel.x - half, nodePixel.y - half, nodePixel.x + half, nodePixel.y + half};
}

Point NodePixel(const ShapeNode& node, Point origin, std::int32_t zoom)
{
    // At zoom 2 with origin (10, 10), node (4, 1) lies at (18, 12), and its marker runs from 13 to
    // 23 across and 7 to 17 down.
    return {origin.x + zoom * node.x, origin.y + zoom * node.y};
}

std::optional<std::size_t> NodeUnderPoint(
    const NodeList& nodes, const Rect& shapeRect, const SurfaceView& view, Point surfacePoint)
{
    const Point origin = FormToSurface(Point {shapeRect.left, shapeRect.top}, view);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (NodeMarkerRect(NodePixel(nodes[i], origin, view.zoom), view.zoom).Contains(surfacePoint))
            return i;
    return std::nullopt;
}

} // namespace designpad
