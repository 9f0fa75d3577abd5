// Tables for the reading of numbers, flags and hexadecimal literals.
#include "RuntimeError.h"
#include "VbNumbers.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using velkast::errors::RuntimeError;

TEST(VbNumbers, TextsReadAsNumbers)
{
    struct Case { const char* text; double number; };
    // Without a suffix, up to four hexadecimal digits are a signed 16-bit number, so "&HFFFF" is
    // -1. A closing "&" makes it 32 bits wide and gives 65535, and "%" keeps it at 16.
    const Case cases[] = {
        {"8", 8},           {" 12 ", 12},         {"-3.5", -3.5},      {"1e3", 1000},
        {"&H80000005&", static_cast<double>(INT32_MIN) + 5},  {"&HFF", 255},
        {"&hFFFF", -1},     {"&HFFFF&", 65535},   {"&H10000", 65536},  {"&O17", 15},
        {"&HFFFF%", -1},
    };
    for (const Case& c : cases) {
        const auto number = ReadVbNumber(c.text);
        // The assertion ends the test here, because the next line dereferences the optional.
        ASSERT_TRUE(number.has_value()) << c.text;
        EXPECT_EQ(*number, c.number) << c.text;
    }
    // "&H10000%" is too large for the 16 bits its suffix asks for, and nine hexadecimal digits
    // exceed 32 bits. "0x10", "inf" and "nan" are forms the C library's strtod would take.
    for (const char* text : {"", "  ", "abc", "8px", "&H", "&HG1", "&H123456789", "0x10", "inf", "nan", "&O9",
                             "&H10000%"})
        EXPECT_FALSE(ReadVbNumber(text).has_value()) << text;
}

TEST(VbNumbers, WholeNumbersRoundHalvesToEvenAndFailWithTheirErrors)
{
    EXPECT_EQ(ReadVbWholeNumber("2.5"), 2);
    EXPECT_EQ(ReadVbWholeNumber("3.5"), 4);
    EXPECT_EQ(ReadVbWholeNumber("&H80000005&"), INT32_MIN + 5);
    struct Case { const char* text; long number; };
    // 13 is Visual Basic's type mismatch and 6 its overflow: "4294967296" is a proper number, but
    // at 2 to the 32nd it does not fit.
    for (const Case c : {Case{"eight", 13}, Case{"", 13}, Case{"4294967296", 6}}) {
        try {
            ReadVbWholeNumber(c.text);
            // Reached only when nothing was thrown, so a missing error also fails the test.
            ADD_FAILURE() << c.text;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), c.number) << c.text;
        }
    }
}

TEST(VbNumbers, FlagsReadTrueFalseAndNumbers)
{
    EXPECT_TRUE(ReadVbFlag("True"));
    EXPECT_TRUE(ReadVbFlag(" true "));
    EXPECT_FALSE(ReadVbFlag("FALSE"));
    EXPECT_TRUE(ReadVbFlag("-1"));
    EXPECT_FALSE(ReadVbFlag("0"));
    EXPECT_THROW(ReadVbFlag("yes"), RuntimeError);
}
