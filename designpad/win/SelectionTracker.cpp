/*
 * Lets one grabbed site lead the mouse tracking while the other selected sites follow it. The
 * grabbed site's starting rectangle is the fixed reference: followers derive their feedback and
 * their final place from how the tracked rectangle differs from it. The sites themselves are
 * positioned only after the loop reports a change, so a cancelled drag leaves them alone.
 */
#include "SelectionTracker.h"

#include <utility>

namespace designpad::win {

SelectionTracker::SelectionTracker(
    Surface& surface, Controls& sites, const TrackingSettings& settings, StatusText status)
    : surface_(surface)
    , sites_(sites)
    , settings_(settings)
    , status_(std::move(status))
{
}

Rect SelectionTracker::SurfaceRectOf(const SiteBase& site) const
{
    return FormToSurface(site.ObjectRect(), settings_.view);
}

bool SelectionTracker::Track(HWND window, SiteBase& grabbed, Point point)
{
    grabbed_ = &grabbed;
    grabbedStart_ = SurfaceRectOf(grabbed);
    QTracker tracker(this);
    tracker.rect = grabbedStart_;
    const bool changed = tracker.Track(window, point);
    if (changed)
        ApplyTracking(tracker.rect);
    // Cleared only after the placing, which needs it to tell the grabbed site from its followers.
    grabbed_ = nullptr;
    return changed;
}

void SelectionTracker::FollowTracker(const QTracker& tracker, HDC dc)
{
    // At the starting rectangle no follower is drawn. The test depends only on the tracker's
    // rectangle, so the erasing call makes the same choice as the drawing one.
    if (!grabbed_ || tracker.rect == grabbedStart_)
        return;
    for (int i = 0; i < sites_.Count(); ++i) {
        const SiteBase& site = sites_.Site(i);
        if (&site != grabbed_ && site.IsSelected())
            QTracker::JustDraw(FollowerRect(grabbedStart_, tracker.rect, SurfaceRectOf(site)), dc, nullptr);
    }
}

void SelectionTracker::ApplyTracking(const Rect& tracked)
{
    Rect repaint;
    for (int i = 0; i < sites_.Count(); ++i) {
        SiteBase& site = sites_.Site(i);
        if (!site.IsSelected())
            continue;
        const Rect target = &site == grabbed_ ? tracked : FollowerRect(grabbedStart_, tracked, SurfaceRectOf(site));
        // The old area, widened for the handles around it, is added before the site moves;
        // afterwards its former place would be lost.
        repaint = UnionOf(repaint, site.ObjectRect().Inflated(kHandleSize));
        if (site.PositionWindow(SurfaceToForm(target, settings_.view)))
            repaint = UnionOf(repaint, site.GetUpdateRect());
    }
    surface_.Repaint(repaint, false);
}

} // namespace designpad::win
