// Tables for the Options dialog's values and key filters.
#include "OptionsValues.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

// Checks how the Options dialog's values become stored texts and numbers, which keys its number
// fields accept, and how its tabs cycle.
TEST(OptionsValues, BackColorSavedUntouchedIsTheSameSystemColourInDecimal)
{
    // The top bit makes this negative as a signed 32-bit number: 2147483653 less 4294967296 is
    // -2147483643.
    const auto color = ReadStoredColor("&H80000005&");
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(ColorText(*color), "-2147483643");
    EXPECT_EQ(ReadStoredColor("255"), 255);
    EXPECT_FALSE(ReadStoredColor("white").has_value());
}

TEST(OptionsValues, QuickHelpTime)
{
    EXPECT_EQ(QuickHelpTimeToSave(false, ""), 0);
    EXPECT_EQ(QuickHelpTimeToSave(false, "250"), 250);
    // A true first argument gives 0 whatever the text holds.
    EXPECT_EQ(QuickHelpTimeToSave(true, "250"), 0);
    EXPECT_EQ(QuickHelpTimeToSave(false, "99999999999"), 0);
}

TEST(OptionsValues, KeyFilters)
{
    EXPECT_FALSE(GridFieldTakes('0'));
    EXPECT_TRUE(GridFieldTakes('1'));
    EXPECT_TRUE(GridFieldTakes('9'));
    // 8 is the backspace character, which has to pass or the field could not be corrected.
    EXPECT_TRUE(GridFieldTakes(8));
    EXPECT_FALSE(GridFieldTakes('a'));
    EXPECT_FALSE(GridFieldTakes('-'));
    EXPECT_TRUE(QuickHelpFieldTakes('0'));
    EXPECT_TRUE(QuickHelpFieldTakes(8));
    EXPECT_FALSE(QuickHelpFieldTakes('.'));
}

TEST(OptionsValues, TextsAndTabs)
{
    EXPECT_EQ(FontSizeText(9.75), "9.75");
    EXPECT_EQ(FontSizeText(10), "10");
    EXPECT_EQ(FlagText(true), "1");
    EXPECT_EQ(EditorColor(2).name, std::string("Selection background"));
    EXPECT_EQ(EditorColor(2).defaultColor, 8388608);
    // Tabs count from 1 and wrap at both ends.
    EXPECT_EQ(CycledTab(4, 4, false), 1);
    EXPECT_EQ(CycledTab(1, 4, true), 4);
    EXPECT_EQ(CycledTab(2, 4, false), 3);
}
