// Painting the design surface: the placeholder shown outside a running
// container, and the off-screen painting of an update area: grid tiles,
// edges, background picture and the sites.
#pragma once

#include "SurfaceLook.h"

#include "Controls.h"

namespace designpad::win {

// Background, picture, the module's name and the edge, nothing else.
void PaintPlaceholder(HDC dc, const RECT& bounds, const SurfaceLook& look);

// The area `update` of the surface (surface pixels) painted through a
// memory picture onto dc; bounds are the control's client bounds.
void PaintSurface(HDC dc, const RECT& bounds, const RECT& update, const SurfaceLook& look, const Controls& sites);

} // namespace designpad::win
