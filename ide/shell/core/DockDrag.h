// The decisions of a docking drag: which registered site under the mouse can
// take the window, where the track outline goes and with which pen, and what
// a release does.
#pragma once

#include "DockGeometry.h"

#include <optional>
#include <vector>

namespace velkast::shell {

// A registered dock site as the drag sees it: its window rectangle on the
// screen and whether it holds a window (nothing when asking failed).
struct DockSiteView {
    DockRect rect;
    std::optional<bool> isDocked;
};

// The 1-based index of the first site, in list order, that can take the
// window (its own site, or an empty one) and whose rectangle contains the
// cursor, edges included; -1 when none.
int ChooseDockTarget(const std::vector<DockSiteView>& sites, int dockedIndex, DockPoint cursor);

// The pen an outline was drawn with: none yet in this drag, the thin dotted
// pen (floating) or the thick one (over a site).
enum TrackPen : int { penNone = -1, penThin = 1, penThick = 5 };

// The pen for drawing the outline once: the pen of the last outline, or for
// the first outline the thin pen for a floating window and the thick one for
// a docked window.
TrackPen OnceOutlinePen(TrackPen state, int dockedIndex);

struct TrackOutline {
    DockRect rect;
    TrackPen pen = penThin;
};

// The next outline of a drag: the target site's rectangle with the thick pen
// when the target is a registered site and the window may dock; otherwise the
// container's client size at the cursor less the grab offset, thin.
TrackOutline NextTrackOutline(int dropTarget, int siteCount, bool docking, const DockRect& targetRect, DockPoint cursor,
                              DockPoint grabOffset, long clientWidth, long clientHeight);

// What a release does with the window.
struct DropAction {
    bool undock = false;  // take it out of its site first
    bool dock = false;    // dock it into the drop target
    bool moveTo = false;  // let it float at the track rectangle
};
DropAction DecideDrop(int dropTarget, int dockedIndex, int siteCount, bool docking);

// The floating window's place after a drop: the track rectangle 2 pixels wider.
DockRect FloatingPlace(const DockRect& track);

}
