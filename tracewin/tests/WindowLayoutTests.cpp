// The console window's layout arithmetic.
#include "WindowLayout.h"

#include <gtest/gtest.h>

using namespace tracewin;

// For 2000 in a 2500-wide window the lower limit changes nothing, then the right limit gives 2500
// - 1500 = 1000, which is below the minimum itself.
TEST(SizeControls, TheSplitterKeeps1500OnEitherSide)
{
    const struct {
        double asked, windowWidth, laidOut;
    } cases[] = {
        {100, 7230, 1500},   // too far left
        {4000, 5000, 3500},  // too far right of a 5000-wide window
        {3000, 7230, 3000},  // as asked
        {1500, 7230, 1500},
        {3500, 5000, 3500},
        {2000, 2500, 1000},  // a window too narrow for both: the right limit wins
    };
    for (const auto& entry : cases) {
        const PaneLayout layout = SizeControls(entry.asked, entry.windowWidth, 3000, 0, 300);
        EXPECT_EQ(layout.splitter, entry.laidOut) << entry.asked << " in " << entry.windowWidth;
        EXPECT_EQ(layout.eventsWidth, entry.laidOut);
        EXPECT_EQ(layout.splitterLeft, entry.laidOut);
    }
}

// The Messages pane starts at 3000 + 150 and is 7230 - 3300 = 3930 wide, so it ends at 7080, 150
// short of the window's width.
TEST(SizeControls, TheMessagesPaneFollowsTheSplitterAndThePanesFillTheHeight)
{
    const PaneLayout layout = SizeControls(3000, 7230, 2625, 0, 300);
    EXPECT_EQ(layout.messagesLeft, 3150);
    EXPECT_EQ(layout.messagesWidth, 7230 - 3300);
    EXPECT_EQ(layout.panesTop, 300);
    EXPECT_EQ(layout.panesHeight, 2625 - 300 - 30);
}

// The bar follows the mouse to 3120; 3000 - 2900 = 100 is raised to 500, and 3000 + 3900 = 6900 is
// lowered to 7000 - 500 = 6500.
TEST(WindowLayout, AResizedWindowIsAtLeast3000WideAndTheDragBarKeeps500FromTheEdges)
{
    EXPECT_EQ(ResizedWidth(2000), 3000);
    EXPECT_EQ(ResizedWidth(3000), 3000);
    EXPECT_EQ(ResizedWidth(8000), 8000);

    EXPECT_EQ(DragBarLeft(3000, 120, 7000), 3120);
    EXPECT_EQ(DragBarLeft(3000, -2900, 7000), 500);
    EXPECT_EQ(DragBarLeft(3000, 3900, 7000), 6500);
}
