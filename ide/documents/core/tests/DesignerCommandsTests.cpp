// Tables for the designer commands' arithmetic.
#include "DesignerCommands.h"

#include <gtest/gtest.h>

using namespace velkast::documents;

namespace {

// Joins the writes in their order, a space after each, so one string comparison checks their order
// and number as well as their values. Expected strings must end in that space.
std::string Text(const std::vector<BoundsWrite>& writes)
{
    std::string text;
    for (const BoundsWrite& write : writes)
        text += std::to_string(write.control) + write.name + "=" + std::to_string(write.value) + " ";
    return text;
}

}

TEST(DesignerCommands, AlignmentMeetsTheOutermostEdge)
{
    // Bounds read left, top, width, height, so the right edges are 40, 150 and 20 and the bottom
    // edges 60, 15 and 65.
    const std::vector<ControlBounds> selection = {{10, 20, 30, 40}, {50, 5, 100, 10}, {0, 60, 20, 5}};
    EXPECT_EQ(Text(AlignWrites(selection, kAlignLeft)), "0(Left)=0 1(Left)=0 2(Left)=0 ");
    EXPECT_EQ(Text(AlignWrites(selection, kAlignTop)), "0(Top)=5 1(Top)=5 2(Top)=5 ");
    // Right edges meet at 150, bottom edges at 65; sizes stay.
    EXPECT_EQ(Text(AlignWrites(selection, kAlignRight)), "0(Left)=120 1(Left)=50 2(Left)=130 ");
    EXPECT_EQ(Text(AlignWrites(selection, kAlignBottom)), "0(Top)=25 1(Top)=55 2(Top)=60 ");
    // One control keeps its own place; none writes nothing.
    EXPECT_EQ(Text(AlignWrites({{7, 8, 9, 10}}, kAlignRight)), "0(Left)=7 ");
    EXPECT_TRUE(AlignWrites({}, kAlignLeft).empty());
    // An alignment of 0 writes nothing, even with controls selected.
    EXPECT_TRUE(AlignWrites(selection, 0).empty());
}

TEST(DesignerCommands, SizingTakesTheSmallestOrLargest)
{
    // The control that already has the chosen size is written too, so both indexes appear in each
    // result.
    const std::vector<ControlBounds> selection = {{0, 0, 30, 40}, {0, 0, 100, 10}};
    EXPECT_EQ(Text(SizeWrites(selection, kSizeNarrowest)), "0(Width)=30 1(Width)=30 ");
    EXPECT_EQ(Text(SizeWrites(selection, kSizeWidest)), "0(Width)=100 1(Width)=100 ");
    EXPECT_EQ(Text(SizeWrites(selection, kSizeShortest)), "0(Height)=10 1(Height)=10 ");
    EXPECT_EQ(Text(SizeWrites(selection, kSizeTallest)), "0(Height)=40 1(Height)=40 ");
    EXPECT_TRUE(SizeWrites({}, kSizeTallest).empty());
}

TEST(DesignerCommands, ZoomStepsStopAtTheLimits)
{
    struct Case { long zoom; std::optional<long> in, out; };
    // Zooming in doubles and zooming out halves: 3 gives 6 going in, and its half, 1.5, becomes 2
    // going out. An empty result means no step, as at 4 going in and at 1 going out.
    const Case cases[] = {{1, 2, std::nullopt}, {2, 4, 1}, {3, 6, 2}, {4, std::nullopt, 2}, {0, 0, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomInFactor(c.zoom), c.in) << c.zoom;
        EXPECT_EQ(ZoomOutFactor(c.zoom), c.out) << c.zoom;
    }
    struct Menu { long target, zoom; std::vector<int> steps; };
    // Each -1 is one step out and each +1 one step in. From 3 to 1 takes two steps, by way of 2,
    // while 3 to 4 takes one.
    const Menu menus[] = {{1, 4, {-1, -1}}, {1, 1, {}}, {1, 3, {-1, -1}}, {4, 1, {+1, +1}}, {4, 3, {+1}},
                          {4, 4, {}},        {2, 2, {}}, {2, 4, {-1}},    {2, 1, {+1}},     {2, 3, {-1}}};
    for (const Menu& m : menus)
        EXPECT_EQ(ZoomMenuSteps(m.target, m.zoom), m.steps) << m.target << " from " << m.zoom;
}

TEST(DesignerCommands, CentringRoundsEachHalfToEven)
{
    EXPECT_EQ(CentredOrigin(1024, 768, 400, 300).left, 312);
    EXPECT_EQ(CentredOrigin(1024, 768, 400, 300).top, 234);
    EXPECT_EQ(CentredOrigin(1024, 768, 1019, 761).left, 2);  // 2.5
    EXPECT_EQ(CentredOrigin(1024, 768, 1019, 761).top, 4);   // 3.5
    // A window larger than its area gets a negative origin, (800 - 1000) / 2, and is not held at
    // 0.
    EXPECT_EQ(CentredOrigin(800, 600, 1000, 700).left, -100);
}

TEST(DesignerCommands, HelpTextSplitsAtTheFirstTwoDots)
{
    EXPECT_FALSE(SplitHelpText("<unknown>"));
    EXPECT_FALSE(SplitHelpText("c:\\help\\ctl.hlp"));
    struct Case { const char* text; const char* file; long topic; };
    // The topic is the number at the start of the rest, rounded half to even (2.5 gives 2, 3.5
    // gives 4) and held at the 32-bit maximum; text after it is ignored. In the last case the
    // split falls at the folder's dots, and "\b.hlp..12" starts with no number, so the topic is 0.
    const Case cases[] = {
        {"c:\\help\\ctl.hlp..1234", "c:\\help\\ctl.hlp", 1234},
        {"ctl.chm..0", "ctl.chm", 0},
        {"..17", "", 17},
        {"a.hlp..2.5", "a.hlp", 2},
        {"a.hlp..3.5x", "a.hlp", 4},
        {"a.hlp..", "a.hlp", 0},
        {"a.hlp..-7", "a.hlp", -7},
        {"a.hlp..99999999999", "a.hlp", 2147483647},
        {"c:\\a\\..\\b.hlp..12", "c:\\a\\", 0},
    };
    for (const Case& c : cases) {
        const auto topic = SplitHelpText(c.text);
        ASSERT_TRUE(topic) << c.text;
        EXPECT_EQ(topic->file, c.file) << c.text;
        EXPECT_EQ(topic->topic, c.topic) << c.text;
    }
}
