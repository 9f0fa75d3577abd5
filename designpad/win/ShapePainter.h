// Drawing a shape site: circle, rectangle and rounded rectangle filled and
// outlined, a line by its direction, a polygon as an open polyline with
// hidden segments dotted and, while selected, its node markers.
#pragma once

#include "SurfaceLook.h"

#include "ShapeSite.h"

namespace designpad::win {

// r: the shape's rectangle in the target's pixels.
void PaintShape(HDC dc, const ShapeSite& shape, const Rect& r, const SurfaceLook& look);

} // namespace designpad::win
