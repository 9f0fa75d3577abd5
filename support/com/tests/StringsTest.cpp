// Ownership and conversion of COM strings and variants.
#include "Bstr.h"
#include "SafeArray.h"
#include "Variant.h"

#include <gtest/gtest.h>

using namespace velkast::com;

TEST(Bstr, ConvertsBetweenAnsiAndWideInTheSystemCodePage)
{
    // Byte E9 must be a character by itself in the system code page: 4 characters and this one
    // make the 5 expected below.
    const std::string ansi = "abc \xE9";
    const Bstr text = Bstr::FromAnsi(ansi);
    EXPECT_EQ(SysStringLen(text.Get()), 5u);
    EXPECT_EQ(AnsiFromBstr(text.Get()), ansi);
}

TEST(Bstr, NullCountsAsEmpty)
{
    EXPECT_EQ(AnsiFromBstr(nullptr), "");
    EXPECT_TRUE(Bstr().View().empty());
}

TEST(Bstr, CopiesAndMovesOwnTheirStrings)
{
    Bstr original(L"text");
    Bstr copy = original;
    // Two owners of one string would free it twice.
    EXPECT_NE(copy.Get(), original.Get());
    Bstr moved = std::move(original);
    EXPECT_TRUE(original.IsNull());
    EXPECT_EQ(moved.View(), L"text");
}

TEST(Variant, ConvertsAsAutomationDoes)
{
    long number = 0;
    EXPECT_EQ(Variant(L"42").ToLong(number), S_OK);
    EXPECT_EQ(number, 42);
    std::wstring text;
    EXPECT_EQ(Variant(7L).ToText(text), S_OK);
    EXPECT_EQ(text, L"7");
    // "x" is not a number, so the conversion must report a failure instead of giving 0.
    EXPECT_TRUE(FAILED(Variant(L"x").ToLong(number)));
}

TEST(SafeArray, CountsItsElements)
{
    SafeArray array(VT_I4, 3);
    EXPECT_EQ(array.Count(), 3);
    // A default SafeArray holds no array and still has a count.
    EXPECT_EQ(SafeArray().Count(), 0);
}
