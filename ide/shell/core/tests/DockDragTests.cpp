// Tables for the docking drag: the drop target, the outlines and the release.
#include "DockDrag.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

namespace {

// The main window's four sites in the order left, right, bottom, top.
std::vector<DockSiteView> FourSites(bool leftTaken, bool rightTaken, bool bottomTaken, bool topTaken)
{
    return {{{0, 100, 200, 500}, leftTaken},
            {{600, 100, 800, 500}, rightTaken},
            {{0, 500, 800, 600}, bottomTaken},
            {{0, 0, 800, 100}, topTaken}};
}

}

TEST(ChooseDockTarget, OwnOccupiedOverlappingAndEdges)
{
    const auto free = FourSites(false, false, false, false);
    EXPECT_EQ(ChooseDockTarget(free, 0, {100, 300}), 1);
    EXPECT_EQ(ChooseDockTarget(free, 0, {700, 300}), 2);
    EXPECT_EQ(ChooseDockTarget(free, 0, {400, 300}), -1);
    // Edges are inside: the corner shared by left, bottom (and the top edge of bottom).
    EXPECT_EQ(ChooseDockTarget(free, 0, {200, 500}), 1);  // left and bottom overlap there: the first wins
    EXPECT_EQ(ChooseDockTarget(free, 0, {201, 500}), 3);
    EXPECT_EQ(ChooseDockTarget(free, 0, {0, 0}), 4);
    EXPECT_EQ(ChooseDockTarget(free, 0, {800, 600}), 3);
    EXPECT_EQ(ChooseDockTarget(free, 0, {801, 600}), -1);

    // An occupied site is no target, unless it is the window's own site.
    const auto leftTaken = FourSites(true, false, false, false);
    EXPECT_EQ(ChooseDockTarget(leftTaken, 0, {100, 300}), -1);
    EXPECT_EQ(ChooseDockTarget(leftTaken, 1, {100, 300}), 1);
    EXPECT_EQ(ChooseDockTarget(leftTaken, 0, {200, 500}), 3);  // overlap: the free one wins

    // A site that could not be asked is no candidate.
    auto unknown = free;
    unknown[0].isDocked = std::nullopt;
    EXPECT_EQ(ChooseDockTarget(unknown, 0, {100, 300}), -1);
    EXPECT_EQ(ChooseDockTarget(unknown, 1, {100, 300}), 1);
    EXPECT_EQ(ChooseDockTarget({}, 0, {0, 0}), -1);
}

TEST(TrackOutline, PensAndPlaces)
{
    EXPECT_EQ(OnceOutlinePen(penNone, 0), penThin);
    EXPECT_EQ(OnceOutlinePen(penNone, 3), penThick);
    EXPECT_EQ(OnceOutlinePen(penThin, 3), penThin);
    EXPECT_EQ(OnceOutlinePen(penThick, 0), penThick);

    const DockRect site{0, 500, 800, 600};
    const DockPoint cursor{300, 550}, grab{20, 5};
    TrackOutline outline = NextTrackOutline(3, 4, true, site, cursor, grab, 400, 200);
    EXPECT_EQ(outline.pen, penThick);
    EXPECT_EQ(outline.rect, site);
    // No target, a target beyond the list, or docking off: the client size at the cursor, thin.
    for (const auto& [target, docking] : {std::pair{-1, true}, std::pair{5, true}, std::pair{3, false}}) {
        outline = NextTrackOutline(target, 4, docking, site, cursor, grab, 400, 200);
        EXPECT_EQ(outline.pen, penThin) << target;
        EXPECT_EQ(outline.rect, (DockRect{280, 545, 680, 745})) << target;
    }
}

TEST(DecideDrop, ReleaseTable)
{
    struct Case { int target, docked; bool docking; bool undock, dock, moveTo; const char* what; };
    const Case cases[] = {
        {2, 2, true, false, false, false, "docked, released over its own site"},
        {-1, 0, true, false, false, true, "floating, released where no site is"},
        {3, 0, true, false, true, false, "floating, released over a free site"},
        {3, 0, false, false, false, true, "floating, docking off"},
        {-1, 2, true, true, false, true, "docked, released outside: leaves and floats"},
        {3, 2, true, true, true, false, "docked, released over another free site"},
        {5, 0, true, false, false, true, "a target beyond the list floats"},
        {3, 1, false, true, false, true, "docking off: undock (which does nothing) then move"},
    };
    for (const Case& c : cases) {
        const DropAction action = DecideDrop(c.target, c.docked, 4, c.docking);
        EXPECT_EQ(action.undock, c.undock) << c.what;
        EXPECT_EQ(action.dock, c.dock) << c.what;
        EXPECT_EQ(action.moveTo, c.moveTo) << c.what;
    }
    EXPECT_EQ(FloatingPlace({10, 20, 110, 220}), (DockRect{10, 20, 112, 220}));
}
