// Tables for the start window's link areas.
#include "StartLinks.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(StartLinks, PointsFindTheirLinkAndTheGapsNone)
{
    struct Case { int x, y, link; };
    // The points sit on both sides of each edge. Link 1 still takes x 116 and y 28 but not 117 or
    // 29, and link 2 begins at y 44, not 43.
    const Case cases[] = {
        {0, 0, 1},    {116, 28, 1}, {117, 10, 0}, {10, 29, 0},  {10, 35, 0},  {10, 43, 0}, {10, 44, 2},
        {196, 72, 2}, {197, 50, 0}, {10, 80, 0},  {176, 116, 3}, {177, 100, 0}, {10, 117, 0}, {-1, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkAt(c.x, c.y), c.link) << c.x << "," << c.y;
}

TEST(StartLinks, HighlightAndExplanation)
{
    // The frame's right side, 197, lies one past the last point that hits link 2 (196), and the
    // line starts there. It runs at y 58, halfway between 44 and 72.
    const LinkHighlight h = HighlightFor(2, 30, 100);
    EXPECT_EQ(h.frame.top, 44);
    EXPECT_EQ(h.frame.right, 197);
    EXPECT_EQ(h.lineLeft, 197);
    EXPECT_EQ(h.lineRight, kLinkPanelWidth);
    EXPECT_EQ(h.lineY, 58);
    EXPECT_EQ(h.labelTop, 58 - 10 + 100);
    EXPECT_EQ(LinkExplanation(3, L"C:\\p\\a.vkp"), L"Opens last project in Velkast\r\nC:\\p\\a.vkp");
    EXPECT_EQ(LinkExplanation(1, L""), L"Creates new Velkast program or component");
}
