// Painting the sites of the form into the surface's picture: each site
// that meets the update area draws its likeness, shifted by the picture's
// offset, and a selected site its tracker handles.
#pragma once

#include "SurfaceLook.h"

#include "Controls.h"

namespace designpad::win {

// area: the update area in form units; shift: the surface position of the
// picture's pixel (0, 0).
void PaintSites(HDC dc, const Controls& sites, const Rect& area, Point shift, const SurfaceLook& look);

void PaintSite(HDC dc, SiteBase& site, Point shift, const SurfaceLook& look);

} // namespace designpad::win
