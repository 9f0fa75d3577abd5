// The tracker's handles and drag arithmetic in surface pixels: where the
// eight sizing handles of a selected rectangle lie, which of them a small
// rectangle leaves out, what a point hits, and the rectangle a drag from a
// handle gives, its grid snap, and its status text in form units.
#pragma once

#include "Rect.h"
#include "SurfaceGeometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace designpad {

// The handles in the order the tracker numbers them; middle is the body.
enum class TrackerHandle : std::int32_t {
    topLeft = 0,
    topRight = 1,
    bottomRight = 2,
    bottomLeft = 3,
    top = 4,
    right = 5,
    bottom = 6,
    left = 7,
    middle = 8,
};

constexpr int kSizingHandleCount = 8;

// The square of a handle, kHandleSize wide, outside the rectangle.
Rect HandleRect(const Rect& rect, TrackerHandle handle);
// Whether a handle is drawn and hit-tested: the middle handles of a side
// are left out while the side is shorter than three handles.
bool HandleShown(const Rect& rect, TrackerHandle handle);
// The handle under a point, the body, or nothing.
std::optional<TrackerHandle> HitTestHandles(const Rect& rect, Point point);

// One drag of a tracker: the rectangle it started from, the handle grabbed
// and the point where the button went down.
class TrackerDrag {
public:
    TrackerDrag(const Rect& start, TrackerHandle handle, Point anchor);

    // The tracked rectangle for the mouse at point, before the grid snap.
    Rect MoveTo(Point point) const;
    TrackerHandle Handle() const { return handle_; }

private:
    Rect start_;
    TrackerHandle handle_;
    Point anchor_;
};

// The grid snap of a rectangle tracked from a handle (a move keeps the size).
Rect SnapTracked(const Rect& tracked, TrackerHandle handle, std::int32_t gridX, std::int32_t gridY);

// The rectangle another selected site follows the grabbed one to: its own
// moved by the grabbed site's offset, with the grabbed site's change of
// width and height added to its right and bottom.
Rect FollowerRect(const Rect& grabbedStart, const Rect& grabbedTracked, const Rect& follower);

// The status text of a tracked surface rectangle, in form units.
std::string TrackedStatusText(const Rect& surface, const SurfaceView& view);

} // namespace designpad
