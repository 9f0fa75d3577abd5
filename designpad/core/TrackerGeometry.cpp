/*
 * Finds which part of a selected rectangle a point grabs and turns the pointer's movement into new
 * rectangles. A handle found by HitTestHandles, with the starting rectangle and the grabbed point,
 * sets up a TrackerDrag, whose MoveTo gives the unsnapped result for each later point. SnapTracked
 * puts that result on the grid, FollowerRect carries the same change over to another rectangle,
 * and TrackedStatusText words it in form units. Nothing here changes a site; the caller applies
 * the rectangles.
 */
#include "TrackerGeometry.h"

#include "SiteBase.h"

namespace designpad {

namespace {

Rect Square(std::int32_t left, std::int32_t top)
{
    return {left, top, left + kHandleSize, top + kHandleSize};
}

} // namespace

Rect HandleRect(const Rect& r, TrackerHandle handle)
{
    const std::int32_t h = kHandleSize;
    // Centres the square on the edge: edges 10 and 50 give 27, so the handle spans 27 to 33.
    const std::int32_t midX = r.left + (r.right - r.left) / 2 - h / 2;
    const std::int32_t midY = r.top + (r.bottom - r.top) / 2 - h / 2;
    switch (handle) {
    case TrackerHandle::topLeft:
        return Square(r.left - h, r.top - h);
    case TrackerHandle::topRight:
        return Square(r.right, r.top - h);
    case TrackerHandle::bottomRight:
        return Square(r.right, r.bottom);
    case TrackerHandle::bottomLeft:
        return Square(r.left - h, r.bottom);
    case TrackerHandle::top:
        return Square(midX, r.top - h);
    case TrackerHandle::right:
        return Square(r.right, midY);
    case TrackerHandle::bottom:
        return Square(midX, r.bottom);
    case TrackerHandle::left:
        return Square(r.left - h, midY);
    case TrackerHandle::middle:
        break;
    }
    return r;
}

// A side needs 18 units for its middle handle, which leaves a gap of 6 on either side of it. The
// corners stay at any size, so a tiny rectangle can still be sized.
bool HandleShown(const Rect& rect, TrackerHandle handle)
{
    switch (handle) {
    case TrackerHandle::top:
    case TrackerHandle::bottom:
        return rect.Width() >= 3 * kHandleSize;
    case TrackerHandle::left:
    case TrackerHandle::right:
        return rect.Height() >= 3 * kHandleSize;
    default:
        return true;
    }
}

std::optional<TrackerHandle> HitTestHandles(const Rect& rect, Point point)
{
    for (int i = 0; i < kSizingHandleCount; ++i) {
        // The cast needs the sizing handles to be numbered from 0 without gaps, below
        // kSizingHandleCount.
        const auto handle = static_cast<TrackerHandle>(i);
        if (HandleShown(rect, handle) && HandleRect(rect, handle).Contains(point))
            return handle;
    }
    if (rect.Contains(point))
        return TrackerHandle::middle;
    return std::nullopt;
}

TrackerDrag::TrackerDrag(const Rect& start, TrackerHandle handle, Point anchor)
    : start_(start)
    , handle_(handle)
    , anchor_(anchor)
{
}

// Works from the starting rectangle and not from the last result, so rounding or snapping of
// earlier steps never adds up. With middle all four edges move and the size stays. An edge dragged
// past its opposite gives an inverted rectangle, which is returned as it is.
Rect TrackerDrag::MoveTo(Point point) const
{
    const std::int32_t dx = point.x - anchor_.x;
    const std::int32_t dy = point.y - anchor_.y;
    Rect r = start_;
    const bool movesLeft = handle_ == TrackerHandle::topLeft || handle_ == TrackerHandle::bottomLeft
        || handle_ == TrackerHandle::left || handle_ == TrackerHandle::middle;
    const bool movesRight = handle_ == TrackerHandle::topRight || handle_ == TrackerHandle::bottomRight
        || handle_ == TrackerHandle::right || handle_ == TrackerHandle::middle;
    const bool movesTop = handle_ == TrackerHandle::topLeft || handle_ == TrackerHandle::topRight
        || handle_ == TrackerHandle::top || handle_ == TrackerHandle::middle;
    const bool movesBottom = handle_ == TrackerHandle::bottomLeft || handle_ == TrackerHandle::bottomRight
        || handle_ == TrackerHandle::bottom || handle_ == TrackerHandle::middle;
    if (movesLeft)
        r.left += dx;
    if (movesRight)
        r.right += dx;
    if (movesTop)
        r.top += dy;
    if (movesBottom)
        r.bottom += dy;
    return r;
}

Rect SnapTracked(const Rect& tracked, TrackerHandle handle, std::int32_t gridX, std::int32_t gridY)
{
    return AdjustTrackedRect(tracked, handle == TrackerHandle::middle, gridX, gridY);
}

// Applies the grabbed rectangle's shift and growth in units, not in proportion. If it goes from
// 0..40 to 8..56, dx and dw are both 8, and a follower at 100..130 becomes 108..146. When just the
// left edge is dragged, dx and dw cancel out and the follower's right edge stays.
Rect FollowerRect(const Rect& grabbedStart, const Rect& grabbedTracked, const Rect& follower)
{
    const std::int32_t dx = grabbedTracked.left - grabbedStart.left;
    const std::int32_t dy = grabbedTracked.top - grabbedStart.top;
    const std::int32_t dw = grabbedTracked.Width() - grabbedStart.Width();
    const std::int32_t dh = grabbedTracked.Height() - grabbedStart.Height();
    return {follower.left + dx, follower.top + dy, follower.right + dx + dw, follower.bottom + dy + dh};
}

std::string TrackedStatusText(const Rect& surface, const SurfaceView& view)
{
    return TrackerStatusText(SurfaceToForm(surface, view));
}

} // namespace designpad
