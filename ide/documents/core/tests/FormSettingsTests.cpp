// Tables for the form designer's settings and the reading of their values.
#include "FormSettings.h"

#include <gtest/gtest.h>

#include <climits>

using namespace velkast::documents;

TEST(FormSettings, NamesInAnyCaseFindTheirKeyAndDefault)
{
    struct Case { const char* name; const char* key; const char* defaultValue; };
    // Keys are stored in capitals and defaults as text, so a default still has to be read as a
    // number.
    const Case cases[] = {
        {"Width", "WIDTH", "8"},
        {"height", "HEIGHT", "8"},
        {"BackColor", "BACKCOLOR", "&H80000005&"},
        {"AUTOBACKUP", "AUTOBACKUP", "0"},
    };
    for (const Case& c : cases) {
        const FormSetting* setting = FindFormSetting(c.name);
        ASSERT_NE(setting, nullptr) << c.name;
        EXPECT_STREQ(setting->key, c.key);
        EXPECT_STREQ(setting->defaultValue, c.defaultValue);
    }
    EXPECT_EQ(FindFormSetting("Colour"), nullptr);
    EXPECT_EQ(FindFormSetting(""), nullptr);
}

TEST(FormSettings, OnlyNumbersAreStored)
{
    // Surrounding blanks, a sign, a fraction and the &H...& form all count as numeric; trailing
    // text and bad hexadecimal digits do not.
    for (const char* value : {"8", "&H80000005&", "-1", "2.5", " 16 "})
        EXPECT_TRUE(IsStorableFormSetting(value)) << value;
    for (const char* value : {"", "eight", "8px", "&HZZ"})
        EXPECT_FALSE(IsStorableFormSetting(value)) << value;
}

TEST(FormSettings, BackColorsReadHexadecimalAsThirtyTwoBits)
{
    // Hexadecimal 80000005 is 2147483653, past the signed 32-bit maximum, so it wraps to INT32_MIN
    // + 5. The same number in decimal wraps alike, and unreadable text gives that value too, which
    // is also what the BACKCOLOR default reads as.
    EXPECT_EQ(BackColorFromSetting("&H80000005&"), static_cast<long>(INT32_MIN + 5));
    EXPECT_EQ(BackColorFromSetting("16777215"), 16777215);
    EXPECT_EQ(BackColorFromSetting("&HFF&"), 255);
    EXPECT_EQ(BackColorFromSetting("2147483653"), static_cast<long>(INT32_MIN + 5));
    EXPECT_EQ(BackColorFromSetting("no colour"), static_cast<long>(INT32_MIN + 5));
}
