// VelkString and VelkVariant under Wine: capacities, the BSTR that the
// constructor takes over and assignment leaves, and the string operations.
#include <velkast.h>

#include "BstrFreeWatch.h"
#include "ComApartment.h"

#include <gtest/gtest.h>

#include <string>

namespace classlib_test {
namespace {

// A VelkString whose capacity a test can read.
class InspectedString : public VelkString
{
public:
    using VelkString::VelkString;
    using VelkString::operator=;
    int Capacity() const { return m_nCapacity; }
};

// The length comes from length(), not from a search for the closing NUL, so a wrong length or an
// embedded NUL shows up in a comparison.
std::string Text(const VelkString& text)
{
    return std::string(static_cast<const char*>(text), text.length());
}

// Short texts get a capacity of 256. Longer ones get their length and one for the NUL: 300 gives
// 301. Two texts count a NUL each, so 300 and 10 give 301 + 11 = 312 for a length of 310.
TEST(VelkStringTest, ConstructionSetsLengthAndCapacity)
{
    const std::string ten(10, 'x');
    const std::string long300(300, 'y');
    // A null text with a count still has that length, 400, while a null text without one is empty.
    const struct {
        const char* name;
        InspectedString made;
        int length;
        int capacity;
    } cases[] = {
        {"default", InspectedString(), 0, 256},
        {"ten characters", InspectedString(ten.c_str()), 10, 256},
        {"300 characters", InspectedString(long300.c_str()), 300, 301},
        {"count without text", InspectedString(static_cast<const char*>(0), 400), 400, 401},
        {"count of a text", InspectedString("abcdef", 3), 3, 256},
        {"two texts", InspectedString(long300.c_str(), ten.c_str()), 310, 312},
        {"second text 0", InspectedString("ab", static_cast<const char*>(0)), 2, 256},
        {"null C string", InspectedString(static_cast<const char*>(0)), 0, 256},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.made.length(), c.length) << c.name;
        EXPECT_EQ(c.made.Capacity(), c.capacity) << c.name;
    }
    InspectedString copy(InspectedString(long300.c_str()));
    EXPECT_EQ(Text(copy), long300);
    EXPECT_EQ(copy.Capacity(), 301);
}

// 100 fits into the 256 that are there, so nothing changes. 300 does not fit and becomes 2 * 300 =
// 600, with the text carried over to the larger buffer.
TEST(VelkStringTest, ReserveDoublesWhatIsAskedAndKeepsTheText)
{
    InspectedString text("keep");
    text.Reserve(100);
    EXPECT_EQ(text.Capacity(), 256);
    text.Reserve(300);
    EXPECT_EQ(text.Capacity(), 600);
    EXPECT_EQ(Text(text), "keep");
}

// The watch counts how often the given BSTR is freed. The constructor frees it once, so the test
// must not free it again; assignment does not, so the caller still owns the BSTR and frees it at
// the end.
TEST(VelkStringTest, ConstructorTakesTheBstrOverAndAssignmentLeavesIt)
{
    velkast::testing::ComApartment apartment;
    BSTR taken = SysAllocString(L"taken");
    {
        BstrFreeWatch watch(taken);
        VelkString text(taken);
        EXPECT_EQ(Text(text), "taken");
        EXPECT_EQ(watch.Frees(), 1);
    }
    BSTR left = SysAllocString(L"left");
    {
        BstrFreeWatch watch(left);
        VelkString text;
        text = left;
        EXPECT_EQ(Text(text), "left");
        EXPECT_EQ(watch.Frees(), 0);
    }
    // Reading the length after the VelkString is gone shows that its destructor left the BSTR
    // alone too.
    EXPECT_EQ(SysStringLen(left), 4u);
    SysFreeString(left);

    EXPECT_EQ(Text(VelkString(static_cast<BSTR>(nullptr))), "");
}

// The caller owns the BSTR that ToOLE returns and has to free it.
TEST(VelkStringTest, ToOLEHoldsExactlyTheText)
{
    BSTR converted = VelkString("abc").ToOLE();
    EXPECT_EQ(SysStringLen(converted), 3u);
    EXPECT_STREQ(converted, L"abc");
    SysFreeString(converted);

    // The count of 3 is needed here: read as a C string, the text would end after "a". The BSTR
    // must keep all three characters, NUL included.
    VelkString withNul("a\0b", 3);
    BSTR whole = withNul.ToOLE();
    EXPECT_EQ(SysStringLen(whole), 3u);
    SysFreeString(whole);
}

TEST(VelkStringTest, AssignsTextsNumbersAndWideTexts)
{
    VelkString text("start");
    text = "abc";
    EXPECT_EQ(Text(text), "abc");
    text = static_cast<const char*>(0);
    EXPECT_EQ(Text(text), "");
    text = -42;
    EXPECT_EQ(Text(text), "-42");
    text = L"wide";
    EXPECT_EQ(Text(text), "wide");
    text = VelkString("other");
    EXPECT_EQ(Text(text), "other");

    // A part of the string itself.
    text = "prefix-rest";
    // The source points into the string's own buffer, 7 characters in, just past "prefix-".
    // Clearing or freeing the buffer before the copy would lose the text.
    text = static_cast<const char*>(text) + 7;
    EXPECT_EQ(Text(text), "rest");

    // A length left unknown by GetBuffer is counted again.
    strcpy(text.GetBuffer(), "written");
    // The text before was "rest", so a length kept from then would be 4.
    EXPECT_EQ(text.length(), 7);
}

TEST(VelkStringTest, AppendsAndConcatenates)
{
    VelkString text("a");
    // A 0 here adds nothing, not the digit 0, as the "ab12" below shows.
    text.Append(0);
    text += "b";
    text += 12L;
    EXPECT_EQ(Text(text), "ab12");
    // The length must be taken before copying, for the source grows along with the target.
    text.Append(text);
    EXPECT_EQ(Text(text), "ab12ab12");

    // Growing past the capacity while appending the string to itself.
    VelkString grown(std::string(200, 'z').c_str());
    // 200 characters fit into a capacity of 256 but 400 do not. The buffer has to grow while the
    // source still points into the old one.
    grown.Append(grown);
    EXPECT_EQ(Text(grown), std::string(400, 'z'));

    EXPECT_EQ(Text(VelkString("x") + VelkString("y")), "xy");
    EXPECT_EQ(Text(VelkString("x") + "y"), "xy");
    EXPECT_EQ(Text("x" + VelkString("y")), "xy");
}

TEST(VelkStringTest, ComparesFindsAndCuts)
{
    VelkString text("xxABCxx");
    // The third argument asks for case to count. An empty text is not found at all, and a search
    // from index 3 passes over the first two x and meets the one at 5.
    EXPECT_EQ(text.Find("abc", 0, FALSE), 2);
    EXPECT_EQ(text.Find("abc", 0, TRUE), -1);
    EXPECT_EQ(text.Find(""), -1);
    EXPECT_EQ(text.Find("x", 3), 5);

    EXPECT_LT(VelkString("abc").Compare("abd"), 0);
    EXPECT_GT(VelkString("abc").Compare("ABC"), 0);
    EXPECT_EQ(VelkString("abc").Compare("ABC", FALSE), 0);
    // Unlike Compare, which heeds case unless told otherwise, == ignores it.
    EXPECT_TRUE(VelkString("abc") == "ABC");
    EXPECT_TRUE(VelkString("abc") != "abd");

    VelkString abc("abc");
    EXPECT_EQ(Text(abc.Mid(0)), "abc");
    EXPECT_EQ(abc.Mid(0).length(), 3);
    // A start equal to the length gives an empty text, and a count beyond the length gives the
    // whole text.
    EXPECT_EQ(Text(abc.Mid(3)), "");
    EXPECT_EQ(Text(abc.Mid(1)), "bc");
    EXPECT_EQ(Text(abc.Right(5)), "abc");
    EXPECT_EQ(Text(abc.Right(2)), "bc");
    EXPECT_EQ(Text(abc.Left(2)), "ab");
    EXPECT_EQ(Text(abc.Left(9)), "abc");
}

// Blanks at both ends go and runs inside shrink to one. The byte 0xA0 must not count as a blank,
// or the second text would end after 0xE9.
TEST(VelkStringTest, TrimKeepsCharactersFrom0x80)
{
    VelkString text("\t  a   b\n");
    text.Trim();
    EXPECT_EQ(Text(text), "a b");
    VelkString accented(" caf\xe9 \xa0 ");
    accented.Trim();
    EXPECT_EQ(Text(accented), "caf\xe9 \xa0");
}

TEST(VelkStringTest, ConversionsStandForTheirStatement)
{
    EXPECT_STREQ(STRING2OLE("ansi"), L"ansi");
    BSTR wide = SysAllocString(L"wide");
    EXPECT_STREQ(OLE2STRING(wide), "wide");
    SysFreeString(wide);
    // A null BSTR gives an empty text rather than a null pointer.
    EXPECT_STREQ(OLE2STRING(static_cast<BSTR>(nullptr)), "");
}

TEST(VelkVariantTest, OwnsWhatItHolds)
{
    VelkVariant text("exact");
    EXPECT_EQ(text.vt, VT_BSTR);
    EXPECT_EQ(SysStringLen(text.bstrVal), 5u);
    EXPECT_STREQ(text.bstrVal, L"exact");

    VelkVariant number(7L);
    EXPECT_EQ(number.vt, VT_I4);
    EXPECT_EQ(number.lVal, 7);

    // Made from or assigned a VARIANT, it holds a copy of its own.
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocString(L"source");
    VelkVariant copied(source);
    // Differing pointers prove a copy of its own. With a shared BSTR, clearing the source below
    // would leave the variants with freed memory.
    EXPECT_NE(copied.bstrVal, source.bstrVal);
    VelkVariant assigned;
    EXPECT_EQ(assigned.vt, VT_EMPTY);
    assigned = source;
    EXPECT_NE(assigned.bstrVal, source.bstrVal);
    EXPECT_STREQ(assigned.bstrVal, L"source");
    VariantClear(&source);
    EXPECT_STREQ(assigned.bstrVal, L"source");

    // GetVariant hands out the held value itself.
    const VARIANT held = copied.GetVariant();
    // The returned VARIANT shares its BSTR with the variant, so it must not be cleared here: that
    // would free the string a second time.
    EXPECT_EQ(held.bstrVal, copied.bstrVal);

    VelkVariant copyOfCopy(copied);
    EXPECT_NE(copyOfCopy.bstrVal, copied.bstrVal);
    // Assigning to itself must not clear the target first, for that is the source as well.
    copyOfCopy = copyOfCopy;
    EXPECT_STREQ(copyOfCopy.bstrVal, L"source");
}

} // namespace
} // namespace classlib_test
