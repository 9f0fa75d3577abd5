// Where a selected polygon's node markers lie on the surface and which node
// a point falls on: the markers are squares of 3 pixels each way from the
// node at zoom 1 and 5 at higher zooms.
#pragma once

#include "Rect.h"
#include "ShapeNodes.h"
#include "SurfaceGeometry.h"

#include <cstddef>
#include <optional>

namespace designpad {

// The marker square round a node's pixel position.
Rect NodeMarkerRect(Point nodePixel, std::int32_t zoom);

// A node's pixel position for a shape whose rectangle's top-left corner is
// at origin (pixels).
Point NodePixel(const ShapeNode& node, Point origin, std::int32_t zoom);

// The first node, in list order, whose marker holds the surface point;
// shapeRect is the shape's rectangle in form units.
std::optional<std::size_t> NodeUnderPoint(
    const NodeList& nodes, const Rect& shapeRect, const SurfaceView& view, Point surfacePoint);

} // namespace designpad
