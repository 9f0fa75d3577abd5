// SurfaceLook: what the drawing of the design surface and its sites needs
// to know of the surface: grid steps, zoom and scroll origin, colours
// (already translated from OLE colours), edge, scroll bars and picture.
#pragma once

#include "Surface.h"
#include "SurfaceGeometry.h"

#include <windows.h>
#include <ocidl.h>

#include <cstdint>

namespace designpad::win {

struct SurfaceLook {
    std::int32_t gridX = 1;
    std::int32_t gridY = 1;
    SurfaceView view;
    COLORREF backColor = RGB(192, 192, 192);
    COLORREF foreColor = RGB(0, 0, 0);
    bool drawEdge = true;
    std::int32_t scrollBars = 0;
    IPicture* picture = nullptr; // the form's background picture, or none
    // Asked to repaint the areas of sites that changed their size while
    // they were drawn; none when nothing is to be repainted.
    Surface* repaint = nullptr;
};

// An OLE colour (a system colour index or a plain RGB) as a plain colour.
COLORREF TranslateColor(std::int32_t oleColor);

} // namespace designpad::win
