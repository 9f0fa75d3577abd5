// Twips to pixels and back at the usual screen resolutions.
#include "Twips.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

// Pins the rounding to the nearest pixel, its symmetry below zero, and the exact way back.
TEST(Twips, ConvertsAtScreenResolutions)
{
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_EQ(TwipsToPixels(6500, 96), 433);
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    // 7 twips are 0.47 of a pixel and round to 0; 8 are 0.53 and round to 1.
    EXPECT_EQ(TwipsToPixels(7, 96), 0);
    EXPECT_EQ(TwipsToPixels(8, 96), 1);
    EXPECT_EQ(TwipsToPixels(-15, 96), -1);
    EXPECT_EQ(TwipsToPixels(1440, 120), 120);
    EXPECT_DOUBLE_EQ(PixelsToTwips(433, 96), 6495);
    EXPECT_DOUBLE_EQ(TwipsPerPixel(96), 15);
    EXPECT_DOUBLE_EQ(TwipsPerPixel(120), 12);
}
