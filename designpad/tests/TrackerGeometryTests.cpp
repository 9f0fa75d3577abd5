// The tracker's handles, hit test and drags with grid snap and status text.
#include "TrackerGeometry.h"

#include <gtest/gtest.h>

namespace designpad {
namespace {

TEST(TrackerGeometry, HandlesLieOutsideTheRectangle)
{
    const Rect r {100, 100, 200, 160};
    EXPECT_EQ(HandleRect(r, TrackerHandle::topLeft), (Rect {94, 94, 100, 100}));
    EXPECT_EQ(HandleRect(r, TrackerHandle::bottomRight), (Rect {200, 160, 206, 166}));
    EXPECT_EQ(HandleRect(r, TrackerHandle::top), (Rect {147, 94, 153, 100}));
    EXPECT_EQ(HandleRect(r, TrackerHandle::left), (Rect {94, 127, 100, 133}));
}

TEST(TrackerGeometry, HitTestFindsHandlesBodyOrNothing)
{
    const Rect r {100, 100, 200, 160};
    EXPECT_EQ(HitTestHandles(r, {96, 96}), TrackerHandle::topLeft);
    EXPECT_EQ(HitTestHandles(r, {203, 130}), TrackerHandle::right);
    EXPECT_EQ(HitTestHandles(r, {150, 130}), TrackerHandle::middle);
    EXPECT_EQ(HitTestHandles(r, {300, 300}), std::nullopt);
}

TEST(TrackerGeometry, SmallRectangleShowsOnlyItsCorners)
{
    const Rect small {10, 10, 20, 20};
    for (TrackerHandle side : {TrackerHandle::top, TrackerHandle::right, TrackerHandle::bottom, TrackerHandle::left})
        EXPECT_FALSE(HandleShown(small, side));
    EXPECT_TRUE(HandleShown(small, TrackerHandle::topRight));
    // The left side's handle would be at (4, 12); there only the body's
    // neighbourhood answers, so nothing is hit.
    EXPECT_EQ(HitTestHandles(small, {6, 14}), std::nullopt);
}

TEST(TrackerGeometry, SizingSnapsEveryEdgeAndMoveKeepsTheSize)
{
    // Grid step 8: a sizing drag ending with the left edge at 13 puts it at 8.
    const TrackerDrag sizing({20, 20, 60, 60}, TrackerHandle::topLeft, {20, 20});
    EXPECT_EQ(sizing.MoveTo({13, 21}), (Rect {13, 21, 60, 60}));
    EXPECT_EQ(SnapTracked(sizing.MoveTo({13, 21}), TrackerHandle::topLeft, 8, 8), (Rect {8, 16, 56, 56}));
    EXPECT_EQ(SnapTracked(sizing.MoveTo({13, 21}), TrackerHandle::topLeft, 1, 1), (Rect {13, 21, 60, 60}));

    const TrackerDrag move({20, 20, 61, 47}, TrackerHandle::middle, {30, 30});
    EXPECT_EQ(move.MoveTo({45, 37}), (Rect {35, 27, 76, 54}));
    EXPECT_EQ(SnapTracked(move.MoveTo({45, 37}), TrackerHandle::middle, 8, 8), (Rect {32, 24, 73, 51}));

    const TrackerDrag right({20, 20, 60, 60}, TrackerHandle::right, {60, 40});
    EXPECT_EQ(right.MoveTo({75, 90}), (Rect {20, 20, 75, 60}));
}

TEST(TrackerGeometry, OtherSelectedSitesFollowOffsetAndSizeChange)
{
    EXPECT_EQ(FollowerRect({10, 10, 50, 30}, {18, 14, 58, 34}, {100, 100, 120, 150}), (Rect {108, 104, 128, 154}));
    EXPECT_EQ(FollowerRect({10, 10, 50, 30}, {10, 10, 66, 22}, {100, 100, 120, 150}), (Rect {100, 100, 136, 142}));
}

TEST(TrackerGeometry, StatusTextIsInFormUnits)
{
    // At zoom 2 a rectangle of 100 by 50 surface pixels shows 50x25.
    EXPECT_EQ(TrackedStatusText({20, 40, 120, 90}, {2, {}}), "(10,20) - (60,45) 50x25");
}

} // namespace
} // namespace designpad
