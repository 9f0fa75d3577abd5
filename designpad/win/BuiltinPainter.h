// Drawing a built-in window control's likeness: the kind paints itself
// into a memory picture of the site's size in form units, which is copied
// to the surface stretched by the zoom factor.
#pragma once

#include "SurfaceLook.h"

#include "BuiltinControlSite.h"

namespace designpad::win {

// r: the site's rectangle in the target's pixels.
void PaintBuiltin(HDC dc, BuiltinControlSite& site, const Rect& r, const SurfaceLook& look);

} // namespace designpad::win
