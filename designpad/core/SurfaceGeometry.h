// The geometry of the design surface: form units and surface pixels, the
// scroll bars' arithmetic, the grid tile, and the tracker's grid snap and
// status text.
#pragma once

#include "Rect.h"

#include <cstdint>
#include <string>

namespace designpad {

struct SurfaceView {
    std::int32_t zoom = 1; // ZoomFactor, 1 to 4
    Point origin;          // scroll origin in surface pixels
};

Point FormToSurface(Point form, const SurfaceView& view);
// Integer division that truncates toward zero.
Point SurfaceToForm(Point surface, const SurfaceView& view);
Rect FormToSurface(const Rect& form, const SurfaceView& view);
Rect SurfaceToForm(const Rect& surface, const SurfaceView& view);

// A shown bar's range is 0 .. 2^(zoom + 9) and its page 2^(zoom + 5).
std::int32_t ScrollRange(std::int32_t zoom);
std::int32_t ScrollPage(std::int32_t zoom);
// ScrollBars 1 and 3 show the horizontal bar, 2 and 3 the vertical one.
bool ShowsHorizontalBar(std::int32_t scrollBars);
bool ShowsVerticalBar(std::int32_t scrollBars);

enum class ScrollRequest { lineUp, lineDown, pageUp, pageDown, thumbPosition, thumbTrack, top, bottom, endScroll };
// The bar's new position for a request, kept within 0 .. range - page; the
// old position for a request that moves nothing.
std::int32_t ScrollPosition(
    ScrollRequest request, std::int32_t position, std::int32_t trackPosition, std::int32_t zoom);

// The tile the grid is painted with: a dot at its top-left corner, or a
// plain tile of 8 x 8 pixels when a side would be below 2 pixels.
struct GridTile {
    std::int32_t width;
    std::int32_t height;
    bool hasDot;
};
GridTile GridTileFor(std::int32_t gridX, std::int32_t gridY, std::int32_t zoom);

// value less the remainder of value divided by step (toward zero).
std::int32_t Remainder(std::int32_t value, std::int32_t step);
// The tracker's grid snap in surface pixels: every edge of a sized
// rectangle, or the top-left corner of a moved one keeping its size.
Rect AdjustTrackedRect(const Rect& rect, bool move, std::int32_t gridX, std::int32_t gridY);
// "(%lu,%lu) - (%lu,%lu) %lux%lu" of a form rectangle.
std::string TrackerStatusText(const Rect& form);

} // namespace designpad
