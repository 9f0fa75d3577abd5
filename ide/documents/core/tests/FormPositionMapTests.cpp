// Tables for the form position dialog's mapping between the screen and its
// picture.
#include "FormPositionMap.h"

#include <gtest/gtest.h>

using namespace velkast::documents;

namespace {

// A 1024 x 768 screen in twips.
constexpr double kScreenWidth = 1024 * 15;
constexpr double kScreenHeight = 768 * 15;

}

TEST(FormPositionMap, ThePictureKeepsTheScreensProportionsCentred)
{
    // Wider than high: 600 twips off the height, centred across.
    TwipsBox picture = FitScreenPicture(4980, 3450, kScreenWidth, kScreenHeight);
    EXPECT_EQ(picture.height, 2850);
    EXPECT_EQ(picture.width, 3800);
    EXPECT_EQ(picture.left, 590);
    EXPECT_EQ(picture.top, 300);
    // Too narrow for that height: shrunk in steps of 15 twips until it fits.
    picture = FitScreenPicture(3000, 2900, kScreenWidth, kScreenHeight);
    EXPECT_LE(picture.width, 2400);
    EXPECT_GT(picture.width, 2400 - 15 * 4.0 / 3);
    EXPECT_NEAR(picture.left, (3000 - picture.width) / 2, 1);
    // Higher than wide: 600 twips off the width.
    picture = FitScreenPicture(3000, 4000, kScreenWidth, kScreenHeight);
    EXPECT_EQ(picture.width, 2400);
    EXPECT_EQ(picture.height, 1800);
    EXPECT_EQ(picture.top, 1100);
}

TEST(FormPositionMap, TheFormsRectangleAndItsPlaceBack)
{
    const TwipsBox picture{590, 300, 3800, 2850};
    struct Case { double left, top, width, height; TwipsBox on; };
    const Case cases[] = {
        {0, 0, 200, 100, {590, 300, 3800 * 200 / 1024.0, 2850 * 100 / 768.0}},
        {0, 0, 1024, 768, {590, 300, 3800, 2850}},
        {512, 384, 0, 0, {590 + 1900, 300 + 1425, 0, 0}},
    };
    for (const Case& c : cases) {
        const TwipsBox on = PlaceFormOnPicture(picture, c.left, c.top, c.width, c.height, kScreenWidth, kScreenHeight);
        EXPECT_DOUBLE_EQ(on.left, c.on.left);
        EXPECT_DOUBLE_EQ(on.top, c.on.top);
        EXPECT_DOUBLE_EQ(on.width, c.on.width);
        EXPECT_DOUBLE_EQ(on.height, c.on.height);
        const FormPlace back = FormPlaceFromPicture(on.left, on.top, picture, kScreenWidth, kScreenHeight);
        EXPECT_EQ(back.left, c.left);
        EXPECT_EQ(back.top, c.top);
    }
    // Off the picture, the place is negative or beyond the screen.
    const FormPlace off = FormPlaceFromPicture(590 - 380, 300 + 2850 + 285, picture, kScreenWidth, kScreenHeight);
    EXPECT_EQ(off.left, -102);
    EXPECT_EQ(off.top, 845);
}

TEST(FormPositionMap, OnlyPointsInsideTheDialogMoveTheRectangle)
{
    EXPECT_TRUE(InsideDialog(0, 0, 100, 50));
    EXPECT_TRUE(InsideDialog(100, 50, 100, 50));
    EXPECT_FALSE(InsideDialog(-1, 10, 100, 50));
    EXPECT_FALSE(InsideDialog(10, 51, 100, 50));
}
