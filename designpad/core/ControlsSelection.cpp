// The collection's hit tests and selection: which site a click chooses,
// click, rectangle and name selection, and the events they fire.
#include "Controls.h"

#include "Properties.h"
#include "Surface.h"

#include <algorithm>

namespace designpad {

// Finds the sites that a point, rectangle or name picks out and updates the selection, which is
// kept as a state in each site rather than as a list here. The selecting methods gather the update
// rectangles of changed sites into one area, so that a single repaint covers them. The surface
// then learns the result as one property set, as a multiple selection or as null, though some
// paths fire no event. HitTest returns the first match in collection order, whereas presses go
// through SiteForClick, which prefers smaller sites.
Properties* Controls::HitTest(Point point) const
{
    for (const auto& site : sites_)
        if (site->InsidePoint(point))
            return site->PropertySet();
    return nullptr;
}

SiteBase* Controls::SiteForClick(Point point, bool cursorIsArrow) const
{
    // When a tracker claims the cursor over the only selected site, the press stays with that
    // site, even if a smaller one shares the point.
    if (CountSelected() == 1 && !cursorIsArrow) {
        for (const auto& site : sites_)
            if (site->IsSelected() && site->InsidePoint(point))
                return site.get();
    }
    SiteBase* choice = nullptr;
    for (const auto& site : sites_) {
        if (!site->InsidePoint(point))
            continue;
        const Rect r = site->ObjectRect();
        if (!choice) {
            choice = site.get();
        } else {
            const Rect c = choice->ObjectRect();
            // Being smaller in one dimension is enough, and a site of equal size does not replace
            // the earlier one. Against a choice of 100 by 20, a later site of 200 by 10 wins
            // because 10 < 20.
            if (r.Width() < c.Width() || r.Height() < c.Height())
                choice = site.get();
        }
    }
    return choice;
}

bool Controls::ClickSelect(std::uint32_t mouseFlags, Point point, bool cursorIsArrow)
{
    SiteBase* site = SiteForClick(point, cursorIsArrow);
    if (!site) {
        Rect area;
        for (auto& other : sites_) {
            if (other->IsSelected()) {
                area = UnionOf(area, other->GetUpdateRect());
                other->SetSelected(false);
            }
        }
        if (!area.IsEmpty())
            surface_.Repaint(area, true);
        // Fired for each press that hits no site, even if nothing was selected before.
        surface_.FireSelectionChange(nullptr);
        return false;
    }
    // Must be read before the press is forwarded, because When_MouseLDown can change the selected
    // state and the choice of event below depends on the old one.
    const bool wasUnselected = !site->IsSelected();
    const bool controlKey = (mouseFlags & kMouseControlKey) != 0;
    Rect area = site->GetUpdateRect();
    site->When_MouseLDown(mouseFlags, point);
    // The rectangle is taken before and after the press, so both the old and the new extent are
    // redrawn.
    area = UnionOf(area, site->GetUpdateRect());
    if (!controlKey) {
        for (auto& other : sites_) {
            if (other.get() != site && other->IsSelected()) {
                area = UnionOf(area, other->GetUpdateRect());
                other->SetSelected(false);
            }
        }
    }
    // Only adding a site with the Control key counts as a multiple selection. A press on a site
    // that was already selected announces that site's property set, with or without the key.
    if (controlKey && wasUnselected) {
        surface_.FireMultipleSelection();
    } else {
        surface_.FireSelectionChange(site->PropertySet());
        if (wasUnselected) {
            // The newly selected site can be dragged at once.
            site->When_MouseLDown(mouseFlags, point);
            area = UnionOf(area, site->GetUpdateRect());
        }
    }
    surface_.Repaint(area, true);
    return true;
}

bool Controls::RightClick(std::uint32_t mouseFlags, Point point)
{
    // Passing true skips the preference for the selected site, so a right press is decided by size
    // alone.
    SiteBase* site = SiteForClick(point, true);
    return site && site->When_MouseRDown(mouseFlags, point);
}

int Controls::CountSelected() const
{
    return static_cast<int>(std::count_if(sites_.begin(), sites_.end(), [](const auto& s) { return s->IsSelected(); }));
}

void Controls::SelectAllControls(bool select)
{
    Rect area;
    for (auto& site : sites_) {
        // Sites already in the wanted state are left alone; if all are, nothing is repainted. No
        // selection event is fired from here in either case.
        if (site->IsSelected() == select)
            continue;
        area = UnionOf(area, site->GetUpdateRect());
        site->SetSelected(select);
        area = UnionOf(area, site->GetUpdateRect());
    }
    if (!area.IsEmpty())
        surface_.Repaint(area, true);
}

bool Controls::SelectInRect(const Rect& rect)
{
    Rect area;
    bool changed = false;
    // Clearing first makes the rectangle replace the selection instead of extending it. It also
    // means the result is true when the same sites end up selected again.
    for (auto& site : sites_) {
        if (site->IsSelected()) {
            area = UnionOf(area, site->GetUpdateRect());
            site->SetSelected(false);
            changed = true;
        }
    }
    SiteBase* last = nullptr;
    int selected = 0;
    for (auto& site : sites_) {
        if (site->InsideRect(rect)) {
            site->SetSelected(true);
            area = UnionOf(area, site->GetUpdateRect());
            last = site.get();
            ++selected;
            changed = true;
        }
    }
    surface_.Repaint(area, true);
    if (selected == 1)
        surface_.FireSelectionChange(last->PropertySet());
    else if (selected > 1)
        surface_.FireMultipleSelection();
    return changed;
}

Properties* Controls::SelectByName(std::string_view name)
{
    Rect area;
    SiteBase* last = nullptr;
    // Each site with exactly this name is selected and the others are deselected; with duplicates,
    // the last one is announced and returned. An unmatched name clears the selection and returns
    // null without an event.
    for (auto& site : sites_) {
        const std::optional<std::string> siteName = site->NameText();
        const bool match = siteName && *siteName == name;
        if (match)
            last = site.get();
        if (site->IsSelected() != match) {
            area = UnionOf(area, site->GetUpdateRect());
            site->SetSelected(match);
            area = UnionOf(area, site->GetUpdateRect());
        }
    }
    surface_.Repaint(area, true);
    if (!last)
        return nullptr;
    surface_.FireSelectionChange(last->PropertySet());
    return last->PropertySet();
}

} // namespace designpad
