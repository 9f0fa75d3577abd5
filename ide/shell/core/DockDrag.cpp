// Target, outline and release of a docking drag.
#include "DockDrag.h"

namespace velkast::shell {

int ChooseDockTarget(const std::vector<DockSiteView>& sites, int dockedIndex, DockPoint cursor)
{
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const DockSiteView& site = sites[i];
        // The window's own site counts although it is occupied. Another site whose state could not
        // be asked for is passed over, as the empty optional is tested before it is read.
        const bool candidate = index == dockedIndex || (site.isDocked && !*site.isDocked);
        if (candidate && site.rect.Contains(cursor))
            return index;
    }
    return -1;
}

TrackPen OnceOutlinePen(TrackPen state, int dockedIndex)
{
    if (state != penNone)
        return state;
    return dockedIndex == 0 ? penThin : penThick;
}

TrackOutline NextTrackOutline(int dropTarget, int siteCount, bool docking, const DockRect& targetRect, DockPoint cursor,
                              DockPoint grabOffset, long clientWidth, long clientHeight)
{
    if (dropTarget >= 1 && dropTarget <= siteCount && docking)
        return {targetRect, penThick};
    // Taking off the grab offset keeps the grabbed point under the cursor: cursor 500, offset 40
    // and client width 200 give an outline from 460 to 660.
    const long left = cursor.x - grabOffset.x;
    const long top = cursor.y - grabOffset.y;
    return {{left, top, left + clientWidth, top + clientHeight}, penThin};
}

DropAction DecideDrop(int dropTarget, int dockedIndex, int siteCount, bool docking)
{
    DropAction action;
    // A release on the window's own site leaves all three flags false. Over no site
    // ChooseDockTarget answers -1, which differs from the 0 of a floating window, so that window
    // still moves.
    if (dropTarget == dockedIndex)
        return action;
    action.undock = dockedIndex > 0;
    action.dock = dropTarget >= 1 && dropTarget <= siteCount && docking;
    action.moveTo = !action.dock;
    return action;
}

DockRect FloatingPlace(const DockRect& track)
{
    return {track.left, track.top, track.right + 2, track.bottom};
}

}
