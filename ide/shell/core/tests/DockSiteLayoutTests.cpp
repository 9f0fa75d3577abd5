// Tables for the dock sites: edges, bar and docked-window places, the drag's
// movement and the size check.
#include "DockSiteLayout.h"

#include <gtest/gtest.h>

#include <string>

using namespace velkast::shell;

TEST(SplitterAlignment, EdgeTable)
{
    struct Case { int align; SplitterEdge edge; bool vertical; const wchar_t* cursor; };
    const Case cases[] = {{0, edgeNone, false, L"UP"},  {1, edgeBottom, false, L"UP"}, {2, edgeTop, false, L"UP"},
                          {3, edgeRight, true, L"LEFT"}, {4, edgeLeft, true, L"LEFT"}};
    for (const Case& c : cases) {
        const auto alignment = SplitterAlignmentFor(c.align);
        ASSERT_TRUE(alignment) << c.align;
        EXPECT_EQ(alignment->edge, c.edge) << c.align;
        EXPECT_EQ(alignment->barIsVertical, c.vertical) << c.align;
        EXPECT_EQ(std::wstring(alignment->cursorName), c.cursor) << c.align;
    }
    EXPECT_FALSE(SplitterAlignmentFor(5));
    EXPECT_FALSE(SplitterAlignmentFor(-1));
}

TEST(SplitterBarPlace, PerEdge)
{
    // A site of 3000 × 1500 twips with a bar of 75.
    EXPECT_EQ(SplitterBarPlace(edgeLeft, 3000, 1500, 75), (TwipsPlace{0, 0, 75, 1500}));
    EXPECT_EQ(SplitterBarPlace(edgeRight, 3000, 1500, 75), (TwipsPlace{2925, 0, 75, 1500}));
    EXPECT_EQ(SplitterBarPlace(edgeTop, 3000, 1500, 75), (TwipsPlace{0, 0, 3000, 75}));
    EXPECT_EQ(SplitterBarPlace(edgeBottom, 3000, 1500, 75), (TwipsPlace{0, 1425, 3000, 75}));
    EXPECT_FALSE(SplitterBarPlace(edgeNone, 3000, 1500, 75));
}

TEST(DockedWindowPlace, PerEdgeInPixelsHalvesToEven)
{
    // 15 twips to the pixel; a bar of 75 twips is 5 pixels.
    EXPECT_EQ(DockedWindowPlace(edgeLeft, 3000, 1500, 75, 15, 15), (DockRect{5, 0, 200, 100}));
    EXPECT_EQ(DockedWindowPlace(edgeRight, 3000, 1500, 75, 15, 15), (DockRect{0, 0, 195, 100}));
    EXPECT_EQ(DockedWindowPlace(edgeTop, 3000, 1500, 75, 15, 15), (DockRect{0, 5, 200, 100}));
    EXPECT_EQ(DockedWindowPlace(edgeBottom, 3000, 1500, 75, 15, 15), (DockRect{0, 0, 200, 95}));
    // The site without an edge gives the window its whole area.
    EXPECT_EQ(DockedWindowPlace(edgeNone, 3000, 1500, 75, 15, 15), (DockRect{0, 0, 200, 100}));
    // 22.5 and 37.5 pixels: halves go to the even neighbour (22 and 38).
    EXPECT_EQ(DockedWindowPlace(edgeTop, 337.5, 637.5, 75, 15, 15), (DockRect{0, 5, 22, 43}));
    EXPECT_EQ(DockedWindowPlace(edgeTop, 562.5, 637.5, 75, 15, 15).Width(), 38);
}

TEST(RoundHalfEven, Table)
{
    const std::pair<double, long> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(SplitterDragTwips, PositiveEnlarges)
{
    const DockPoint press{100, 100};
    // Right site (bar on its left edge) grows dragged left; bottom site grows dragged up.
    EXPECT_EQ(SplitterDragTwips(edgeLeft, press, {90, 100}), 150);
    EXPECT_EQ(SplitterDragTwips(edgeRight, press, {90, 100}), -150);
    EXPECT_EQ(SplitterDragTwips(edgeTop, press, {100, 80}), 300);
    EXPECT_EQ(SplitterDragTwips(edgeBottom, press, {100, 80}), -300);
    EXPECT_EQ(SplitterDragTwips(edgeNone, press, {0, 0}), 0);
}

TEST(SplitterDragSize, KeepsTheOtherDimensionAndSkipsNoChange)
{
    const SiteSize press{2000, 3000};
    const auto wider = SplitterDragSize(edgeRight, press, press, 150);
    ASSERT_TRUE(wider);
    EXPECT_EQ(wider->width, 2150);
    EXPECT_EQ(wider->height, 3000);
    const auto lower = SplitterDragSize(edgeTop, press, {2000, 2900}, -300);
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->height, 2700);
    EXPECT_FALSE(SplitterDragSize(edgeRight, press, press, 0));
    EXPECT_FALSE(SplitterDragSize(edgeNone, press, {0, 0}, 150));
}

TEST(CheckSize, RatioFloorAndNoLimit)
{
    // A container of 800 × 600 client pixels: 12000 × 9000 twips at 15 to the pixel.
    SizeLimits limits{0.75f, true, 800, 600, 75};
    struct Case { SplitterEdge edge; double width, height; bool allowed; };
    const Case cases[] = {
        {edgeRight, 8999, 100, true},    // just below three quarters
        {edgeRight, 9000, 100, false},   // exactly 0.75: strict
        {edgeRight, 9500, 100, false},
        {edgeRight, 226, 100, true},     // above 3 × 75
        {edgeRight, 225, 100, false},    // the floor itself: strict
        {edgeLeft, 100, 9000, false},    // a vertical bar looks at the width only
        {edgeTop, 9000, 6749, true},     // 0.74988... of the height
        {edgeTop, 100, 6750, false},
        {edgeBottom, 100, 225, false},
        {edgeNone, 1e6, 1e6, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSize(c.edge, limits, c.width, c.height), c.allowed) << c.edge << " " << c.width << "x" << c.height;

    // Ratio 0: neither the share nor the floor applies.
    limits.maxSizeRatio = 0;
    EXPECT_TRUE(CheckSize(edgeRight, limits, 50, 100));
    EXPECT_TRUE(CheckSize(edgeRight, limits, 1e6, 100));
    // No container allows every size.
    limits = {0.75f, false, 0, 0, 75};
    EXPECT_TRUE(CheckSize(edgeRight, limits, 50, 100));
    // An empty container leaves no room.
    limits = {0.75f, true, 0, 0, 75};
    EXPECT_FALSE(CheckSize(edgeRight, limits, 300, 100));
}

TEST(CheckSize, QuotientInSinglePrecision)
{
    // 0.75 as a single is exactly 0.75, so a width whose double quotient lies a
    // hair below it but rounds to 0.75 in single precision is refused.
    const SizeLimits limits{0.75f, true, 1000000, 600, 75};
    const double width = 0.75 * 15e6 - 0.1;
    EXPECT_LT(width / 15e6, 0.75);
    EXPECT_FALSE(CheckSize(edgeRight, limits, width, 100));
}
