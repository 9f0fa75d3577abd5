// Tables for the caption bar: its Look layouts, grip bars, caption text and
// the close button's press, move and release sequences.
#include "CaptionBarLayout.h"
#include "CloseButtonPress.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

namespace {

// Turns the button into a DockRect, so that one comparison checks its left, top, right and bottom
// edges together.
DockRect Rect(const CloseButtonRect& button)
{
    return button.Rect();
}

}

TEST(CloseButtonRect, MoveWithAndWithoutSize)
{
    CloseButtonRect button;
    // The arguments are left, top, width and height, while the rectangle holds edges: 10 + 12
    // gives right 22 and 20 + 14 gives bottom 34.
    button.Move(10, 20, 12, 14);
    EXPECT_EQ(Rect(button), (DockRect{10, 20, 22, 34}));
    EXPECT_EQ(button.Width(), 12);
    EXPECT_EQ(button.Height(), 14);
    button.Move(15, 18);  // the far edges follow
    EXPECT_EQ(Rect(button), (DockRect{15, 18, 27, 32}));
    EXPECT_TRUE(button.InRect(15, 18));
    EXPECT_TRUE(button.InRect(27, 32));  // edges included
    EXPECT_FALSE(button.InRect(28, 32));
    EXPECT_FALSE(button.InRect(14, 20));
    // Hiding overwrites the place with -100 on all four edges, so a button shown again needs a new
    // Move.
    button.Hide();
    EXPECT_EQ(Rect(button), (DockRect{-100, -100, -100, -100}));
    EXPECT_TRUE(button.Hidden());
}

TEST(LayOutCaptionBar, EachLook)
{
    const long C = 17;
    struct Case {
        int look;
        long width, height;
        // An empty value means that the layout sets no new size in that direction. The top/bottom
        // Look sets only the width, the other two only the height.
        std::optional<long> newWidth, newHeight;
        DockRect button;
    };
    // With C at 17 the button is 13 wide and high. In the floating and left/right rows it ends 3
    // short of the bar's right edge: for width 200 it spans 184 to 197.
    const Case cases[] = {
        {lookFloating, 200, 40, std::nullopt, 17, {184, 2, 197, 15}},
        {lookTopBottom, 20, 100, 15, std::nullopt, {1, 1, 14, 14}},
        {lookTopBottom, 20, 31, 15, std::nullopt, {1, 1, 14, 14}},
        {lookTopBottom, 20, 30, 10, std::nullopt, {-100, -100, -100, -100}},  // 30 or less: a bare grip
        {lookTopBottom, 20, 5, 10, std::nullopt, {-100, -100, -100, -100}},
        {lookLeftRight, 200, 40, std::nullopt, 15, {184, 1, 197, 14}},
        {lookLeftRight, 31, 40, std::nullopt, 15, {15, 1, 28, 14}},
        {lookLeftRight, 30, 40, std::nullopt, 10, {-100, -100, -100, -100}},
    };
    for (const Case& c : cases) {
        const CaptionBarShape shape = LayOutCaptionBar(c.look, C, c.width, c.height, {});
        EXPECT_EQ(shape.width, c.newWidth) << c.look << " " << c.width << "x" << c.height;
        EXPECT_EQ(shape.height, c.newHeight) << c.look << " " << c.width << "x" << c.height;
        EXPECT_EQ(Rect(shape.closeButton), c.button) << c.look << " " << c.width << "x" << c.height;
    }
    // A Look the bar does not know leaves everything as it was.
    CloseButtonRect before;
    // None of the Looks above yields this place, so finding it again shows that the given button
    // came back untouched.
    before.Move(3, 4, 5, 6);
    const CaptionBarShape unknown = LayOutCaptionBar(7, C, 100, 100, before);
    EXPECT_FALSE(unknown.width);
    EXPECT_FALSE(unknown.height);
    EXPECT_EQ(Rect(unknown.closeButton), Rect(before));
}

TEST(GripBars, BesideTheButtonOrWholeLength)
{
    CloseButtonRect button;
    button.Move(1, 1, 13, 13);
    // The bars begin 2 below the button's bottom edge, 14 + 2 = 16, and end 2 short of the length,
    // 100 - 2 = 98. With the button hidden they begin at 1 instead.
    EXPECT_EQ(GripBars(lookTopBottom, 15, 100, button), (std::vector<DockRect>{{3, 16, 6, 98}, {7, 16, 10, 98}}));
    button.Hide();
    EXPECT_EQ(GripBars(lookTopBottom, 10, 30, button), (std::vector<DockRect>{{3, 1, 6, 28}, {7, 1, 10, 28}}));
    EXPECT_EQ(GripBars(lookLeftRight, 30, 10, button), (std::vector<DockRect>{{1, 3, 28, 6}, {1, 7, 28, 10}}));
    button.Move(184, 1, 13, 13);
    // In this Look the button sits at the far end, so the bars stop 3 before its left edge: 184 -
    // 3 = 181.
    EXPECT_EQ(GripBars(lookLeftRight, 200, 15, button), (std::vector<DockRect>{{1, 3, 181, 6}, {1, 7, 181, 10}}));
    EXPECT_TRUE(GripBars(lookFloating, 200, 17, button).empty());
}

TEST(CaptionTextTop, CentredHalvesToEvenNotNegative)
{
    // Half of the height left over, (17 - 13) / 2 = 2. In the last case (10 - 16) / 2 would be -3,
    // which is held at 0.
    EXPECT_EQ(CaptionTextTop(17, 13), 2);
    EXPECT_EQ(CaptionTextTop(17, 14), 2);   // 1.5 → 2
    EXPECT_EQ(CaptionTextTop(17, 12), 2);   // 2.5 → 2
    EXPECT_EQ(CaptionTextTop(17, 10), 4);   // 3.5 → 4
    EXPECT_EQ(CaptionTextTop(10, 16), 0);   // taller than the bar
}

TEST(CloseButtonPress, Sequences)
{
    CloseButtonRect button;
    button.Move(100, 2, 13, 13);

    // Press, move out, release outside: no close.
    CloseButtonPress press;
    EXPECT_TRUE(press.Press(button, 105, 5));
    EXPECT_EQ(press.Move(button, 105, 5), true);
    EXPECT_EQ(press.Move(button, 50, 5), false);
    // The release counts as handled even outside the button, because it belongs to the press begun
    // on it; only a release on the button closes.
    auto up = press.Up(button, 50, 5);
    EXPECT_TRUE(up.handled);
    EXPECT_FALSE(up.close);
    EXPECT_FALSE(press.Pressed());

    // Press, out, back in, release: close.
    EXPECT_TRUE(press.Press(button, 100, 2));
    EXPECT_EQ(press.Move(button, 200, 5), false);
    // Leaving the button does not end the press. The point 113, 15 is its far corner, 100 + 13 and
    // 2 + 13, and still counts as inside.
    EXPECT_EQ(press.Move(button, 113, 15), true);
    up = press.Up(button, 113, 15);
    EXPECT_TRUE(up.handled && up.close);

    // A press outside the button and a release on it: nothing.
    EXPECT_FALSE(press.Press(button, 10, 5));
    // Without a press begun on the button, moving over it has no effect.
    EXPECT_FALSE(press.Move(button, 105, 5));
    up = press.Up(button, 105, 5);
    EXPECT_FALSE(up.handled || up.close);

    // A lost capture ends the press without a close.
    EXPECT_TRUE(press.Press(button, 105, 5));
    press.Cancel();
    EXPECT_FALSE(press.Up(button, 105, 5).close);
}
