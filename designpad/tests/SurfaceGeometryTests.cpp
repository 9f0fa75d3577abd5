// Coordinate conversions, scroll arithmetic, grid tiles and the tracker's
// grid snap and status text.
#include "SurfaceGeometry.h"

#include <gtest/gtest.h>

namespace designpad {
namespace {

// With zoom 2 and an offset of 10, x = 7 becomes 7 * 2 - 10 = 4, and the way back is (4 + 10) / 2
// = 7. Halves are cut toward zero on both sides: (3 + 10) / 2 gives 6 and (-13 + 10) / 2 gives -1.
TEST(SurfaceGeometry, ConversionsTruncateTowardZero)
{
    const SurfaceView view {2, {10, 0}};
    EXPECT_EQ(FormToSurface(Point {7, 3}, view).x, 4);
    EXPECT_EQ(FormToSurface(Point {7, 3}, view).y, 6);
    EXPECT_EQ(SurfaceToForm(Point {4, 6}, view).x, 7);
    EXPECT_EQ(SurfaceToForm(Point {3, 6}, view).x, 6);
    EXPECT_EQ(SurfaceToForm(Point {-13, 6}, view).x, -1);
    EXPECT_EQ(SurfaceToForm(Rect {4, 6, 24, 26}, view), (Rect {7, 3, 17, 13}));
}

TEST(SurfaceGeometry, ScrollBars)
{
    EXPECT_EQ(ScrollRange(1), 1024);
    EXPECT_EQ(ScrollPage(1), 64);
    EXPECT_EQ(ScrollRange(4), 8192);
    EXPECT_EQ(ScrollPage(4), 512);
    EXPECT_TRUE(ShowsHorizontalBar(1));
    EXPECT_FALSE(ShowsHorizontalBar(2));
    EXPECT_TRUE(ShowsVerticalBar(3));

    EXPECT_EQ(ScrollPosition(ScrollRequest::thumbTrack, 0, 100, 3), 99);
    EXPECT_EQ(ScrollPosition(ScrollRequest::lineDown, 10, 0, 3), 13);
    EXPECT_EQ(ScrollPosition(ScrollRequest::lineUp, 1, 0, 2), 0);
    // The end is the range less one page, 3840 here, so the result can lie before the starting
    // position of 4000.
    EXPECT_EQ(ScrollPosition(ScrollRequest::pageDown, 4000, 0, 3), 4096 - 256);
    EXPECT_EQ(ScrollPosition(ScrollRequest::bottom, 0, 0, 1), 1024 - 64);
    EXPECT_EQ(ScrollPosition(ScrollRequest::top, 500, 0, 1), 0);
    EXPECT_EQ(ScrollPosition(ScrollRequest::endScroll, 500, 0, 1), 500);
}

TEST(SurfaceGeometry, GridTile)
{
    EXPECT_EQ(GridTileFor(1, 1, 1).hasDot, false);
    EXPECT_EQ(GridTileFor(1, 1, 1).width, 8);
    const GridTile tile = GridTileFor(1, 1, 2);
    EXPECT_TRUE(tile.hasDot);
    EXPECT_EQ(tile.width, 2);
    EXPECT_EQ(GridTileFor(8, 6, 3).height, 18);
}

TEST(SurfaceGeometry, TrackerSnapAndStatus)
{
    // When sizing, each edge snaps on its own. With true, only the top left corner snaps and the
    // size of 32 by 29 is kept, so the bottom becomes 16 + 29 = 45.
    EXPECT_EQ(AdjustTrackedRect({13, 21, 45, 50}, false, 8, 8), (Rect {8, 16, 40, 48}));
    EXPECT_EQ(AdjustTrackedRect({13, 21, 45, 50}, false, 1, 1), (Rect {13, 21, 45, 50}));
    EXPECT_EQ(AdjustTrackedRect({13, 21, 45, 50}, true, 8, 8), (Rect {8, 16, 40, 45}));
    // The result is the multiple of 8 next to -13 on the side of zero, not what is left over after
    // the division.
    EXPECT_EQ(Remainder(-13, 8), -8);
    const SurfaceView zoomed {2, {0, 0}};
    EXPECT_EQ(TrackerStatusText(SurfaceToForm(Rect {0, 0, 100, 50}, zoomed)), "(0,0) - (50,25) 50x25");
    // Coordinates are printed as unsigned 32-bit numbers, so -1 shows as 4294967295, while the
    // width 1 - (-1) = 2 still comes out right.
    EXPECT_EQ(TrackerStatusText({-1, 0, 1, 1}), "(4294967295,0) - (1,1) 2x1");
}

} // namespace
} // namespace designpad
