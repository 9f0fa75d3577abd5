// Coordinate conversions, scroll arithmetic, grid tiles and tracker rules.
#include "SurfaceGeometry.h"

#include "Value.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace designpad {

namespace {

// The conversions take their zoom from here, so a zoom of 0 cannot reach the divisions in
// SurfaceToForm.
std::int32_t Zoom(const SurfaceView& view)
{
    return std::clamp(view.zoom, 1, 4);
}

} // namespace

// Scales first, then takes off the scroll origin: x 100 at zoom 2 with origin 30 gives 170. The
// 64-bit product keeps large coordinates from overflowing before they are clamped.
Point FormToSurface(Point form, const SurfaceView& view)
{
    return {ClampToLong(std::int64_t {form.x} * Zoom(view) - view.origin.x),
        ClampToLong(std::int64_t {form.y} * Zoom(view) - view.origin.y)};
}

// Undoes FormToSurface, but several pixels share one form unit: at zoom 2 with origin 30, both 170
// and 171 give 100.
Point SurfaceToForm(Point surface, const SurfaceView& view)
{
    return {ClampToLong((std::int64_t {surface.x} + view.origin.x) / Zoom(view)),
        ClampToLong((std::int64_t {surface.y} + view.origin.y) / Zoom(view))};
}

Rect FormToSurface(const Rect& form, const SurfaceView& view)
{
    const Point topLeft = FormToSurface(Point {form.left, form.top}, view);
    const Point bottomRight = FormToSurface(Point {form.right, form.bottom}, view);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Rect SurfaceToForm(const Rect& surface, const SurfaceView& view)
{
    // Each corner is truncated by itself, so equal pixel widths can differ in form units: at zoom
    // 2 with origin 0, edges 1 and 4 give 0 and 2, while 2 and 5 give 1 and 2.
    const Point topLeft = SurfaceToForm(Point {surface.left, surface.top}, view);
    const Point bottomRight = SurfaceToForm(Point {surface.right, surface.bottom}, view);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

std::int32_t ScrollRange(std::int32_t zoom)
{
    // 1024 at zoom 1 and 8192 at zoom 4, which is 16 pages at each zoom.
    return 1 << (std::clamp(zoom, 1, 4) + 9);
}
std::int32_t ScrollPage(std::int32_t zoom)
{
    return 1 << (std::clamp(zoom, 1, 4) + 5);
}
bool ShowsHorizontalBar(std::int32_t scrollBars)
{
    return (scrollBars & 1) != 0;
}
bool ShowsVerticalBar(std::int32_t scrollBars)
{
    return (scrollBars & 2) != 0;
}

std::int32_t ScrollPosition(ScrollRequest request, std::int32_t position, std::int32_t trackPosition, std::int32_t zoom)
{
    zoom = std::clamp(zoom, 1, 4);
    const std::int32_t range = ScrollRange(zoom), page = ScrollPage(zoom);
    std::int64_t next = position;
    switch (request) {
    case ScrollRequest::lineUp:
        // A line is zoom pixels, which is one form unit at the current zoom.
        next = std::int64_t {position} - zoom;
        break;
    case ScrollRequest::lineDown:
        next = std::int64_t {position} + zoom;
        break;
    case ScrollRequest::pageUp:
        next = std::int64_t {position} - page;
        break;
    case ScrollRequest::pageDown:
        next = std::int64_t {position} + page;
        break;
    case ScrollRequest::thumbPosition:
    case ScrollRequest::thumbTrack:
        // Rounds the thumb down to a multiple of zoom so that the view starts on a whole form
        // unit: 100 at zoom 3 becomes 99.
        next = zoom * (trackPosition / zoom);
        break;
    case ScrollRequest::top:
        next = 0;
        break;
    case ScrollRequest::bottom:
        // Overshoots on purpose; the final clamp brings it back to range - page, 960 at zoom 1.
        next = range;
        break;
    case ScrollRequest::endScroll:
        // Returns the old position as it is, without the clamp below.
        return position;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, 0, range - page));
}

GridTile GridTileFor(std::int32_t gridX, std::int32_t gridY, std::int32_t zoom)
{
    const std::int64_t width = std::int64_t {gridX} * zoom, height = std::int64_t {gridY} * zoom;
    // A grid of 1 at zoom 1 would put a dot on every pixel, so it gets the plain tile; a grid of 5
    // at zoom 2 gives a dotted tile of 10 x 10.
    if (width < 2 || height < 2)
        return {8, 8, false};
    return {ClampToLong(width), ClampToLong(height), true};
}

std::int32_t Remainder(std::int32_t value, std::int32_t step)
{
    // Keeps a zero step away from the modulo. With a valid step, 13 by 8 gives 8 and -13 gives -8.
    if (step <= 0)
        return value;
    return value - value % step;
}

Rect AdjustTrackedRect(const Rect& rect, bool move, std::int32_t gridX, std::int32_t gridY)
{
    // A grid below 1 counts as 1, which leaves the edges where they are.
    gridX = std::max(gridX, 1);
    gridY = std::max(gridY, 1);
    if (!move)
        return {Remainder(rect.left, gridX), Remainder(rect.top, gridY), Remainder(rect.right, gridX),
            Remainder(rect.bottom, gridY)};
    // The size is taken before snapping, so a move cannot change it: edges 13 and 50 on a grid of
    // 8 become 8 and 45, where sizing gives 8 and 48. An inverted rectangle comes out with
    // positive sides.
    const std::int64_t width = std::llabs(std::int64_t {rect.right} - rect.left);
    const std::int64_t height = std::llabs(std::int64_t {rect.bottom} - rect.top);
    const std::int32_t left = Remainder(rect.left, gridX), top = Remainder(rect.top, gridY);
    return {left, top, ClampToLong(left + width), ClampToLong(top + height)};
}

std::string TrackerStatusText(const Rect& form)
{
    // Wraps to 32 bits unsigned, so -1 prints as 4294967295. No number then exceeds ten digits,
    // and the longest text, 71 characters, fits the buffer.
    const auto u = [](std::int64_t v) { return static_cast<unsigned long>(static_cast<std::uint32_t>(v)); };
    const std::int64_t width = std::llabs(std::int64_t {form.right} - form.left);
    const std::int64_t height = std::llabs(std::int64_t {form.bottom} - form.top);
    char text[96];
    std::snprintf(text, sizeof text, "(%lu,%lu) - (%lu,%lu) %lux%lu", u(form.left), u(form.top), u(form.right),
        u(form.bottom), u(width), u(height));
    return text;
}

} // namespace designpad
