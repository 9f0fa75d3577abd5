// The enumeration collector's tables: filling by each callback, reading back,
// the hidden "___" names, and the index errors past the size.
#include "clsEnumerator.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <functional>

using designpad::clsEnumerator;
using velkast::errors::RuntimeError;

namespace {

// Turns a thrown RuntimeError into its number, with 0 for a call that returns normally. Other
// exception types pass through and fail the test. The index errors checked below have number 9.
long ErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

}

TEST(clsEnumerator, EachCallbackFillsTheNextEntry)
{
    clsEnumerator e;
    e.StartPropertyEnumeration(6);
    EXPECT_TRUE(e.EnumControls(L"Command1", L"CommandButton"));
    EXPECT_TRUE(e.EnumProperties(L"Caption", L"Form1"));
    EXPECT_TRUE(e.EnumEvents(L"Click", L"OnClick", -600));
    EXPECT_TRUE(e.EnumValuesForProperty(L"1 - Fixed"));
    e.EnumClasses(L"CMain", L"@@COM", 7);
    // The count is one more than the number of stored entries: five callbacks have stored, so it
    // reads 6.
    EXPECT_EQ(e.GetCount(), 6);

    struct Row {
        const wchar_t* name;
        const wchar_t* value;
        long dispid;
    };
    // The collector counts from 1 and this array from 0, hence i - 1 below. A property value comes
    // without a name, and the sixth entry, inside the size but never filled, reads as empty texts
    // and 0.
    const Row rows[] = {{L"Command1", L"CommandButton", 0}, {L"Caption", L"Form1", 0}, {L"Click", L"OnClick", -600},
                        {L"", L"1 - Fixed", 0},             {L"CMain", L"@@COM", 7},   {L"", L"", 0}};
    for (long i = 1; i <= 6; ++i) {
        EXPECT_EQ(e.GetName(i), rows[i - 1].name) << i;
        EXPECT_EQ(e.GetValue(i), rows[i - 1].value) << i;
        EXPECT_EQ(e.GetDispid(i), rows[i - 1].dispid) << i;
    }
}

TEST(clsEnumerator, ACallbackPastTheSizeFailsAndStoresNothing)
{
    clsEnumerator e;
    e.StartPropertyEnumeration(1);
    EXPECT_TRUE(e.EnumProperties(L"Left", L"0"));
    EXPECT_EQ(ErrorNumberOf([&] { e.EnumProperties(L"Top", L"0"); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { e.EnumControls(L"x", L"y"); }), 9);
    // The two refused callbacks did not move the count: one stored entry still gives 2.
    EXPECT_EQ(e.GetCount(), 2);
    EXPECT_EQ(e.GetName(1), L"Left");
    // Index 2 fails although the count is 2, because reading is bounded by the size given at the
    // start, here 1.
    for (long index : {0L, 2L, -1L})
        EXPECT_EQ(ErrorNumberOf([&] { e.GetName(index); }), 9) << index;
}

TEST(clsEnumerator, StartWithZeroThenNothingGivesCountOne)
{
    clsEnumerator e;
    // A collector that was never started already answers 1, the same as one started with size 0.
    EXPECT_EQ(e.GetCount(), 1);
    e.StartPropertyEnumeration(2);
    e.EnumProperties(L"a", L"1");
    e.StartPropertyEnumeration(0);
    EXPECT_EQ(e.GetCount(), 1);
    EXPECT_EQ(e.CountWithoutUnderscore(), 0);
    EXPECT_EQ(e.FindByName(L"a"), -1) << "a new enumeration forgets the old entries";
    EXPECT_EQ(ErrorNumberOf([&] { e.StartPropertyEnumeration(-1); }), 9);
}

TEST(clsEnumerator, CountWithoutUnderscoreCountsUnfilledEntries)
{
    clsEnumerator e;
    e.StartPropertyEnumeration(5);
    e.EnumProperties(L"___CClass", L"Form");
    e.EnumProperties(L"Caption", L"x");
    e.EnumProperties(L"__Two", L"x");
    e.EnumProperties(L"___", L"x");
    // Of the five entries, "___CClass" and "___" begin with three underscores and are left out: 5
    // - 2 = 3.
    EXPECT_EQ(e.CountWithoutUnderscore(), 3) << "\"__Two\" and the unfilled fifth entry are visible";
}

TEST(clsEnumerator, FindByNameIsExactAndOnlyAmongStoredEntries)
{
    clsEnumerator e;
    e.StartPropertyEnumeration(3);
    e.EnumProperties(L"Caption", L"1");
    e.EnumProperties(L"Left", L"2");
    e.EnumProperties(L"Left", L"3");
    // With two entries of the same name the first one wins, so the answer is 2 and not 3.
    EXPECT_EQ(e.FindByName(L"Left"), 2);
    EXPECT_EQ(e.FindByName(L"left"), -1);
    EXPECT_EQ(e.FindByName(L"Top"), -1) << "a full table without the name";

    // Entry 2 exists with an empty name, yet a search for the empty name gives -1: the search
    // stops at the last stored entry, not at the size.
    e.StartPropertyEnumeration(2);
    e.EnumProperties(L"Caption", L"1");
    EXPECT_EQ(e.FindByName(L""), -1) << "the unfilled entry is not stored";
}

TEST(clsEnumerator, EnumClassesWithEmptyUserDataStoresNothing)
{
    clsEnumerator e;
    e.StartPropertyEnumeration(1);
    e.EnumClasses(L"CPlain", L"", 3);
    EXPECT_EQ(e.GetCount(), 1);
    // The skipped class used up no room, so this one still fits a table of size 1 and lands in
    // entry 1. Its -1 is kept as an ordinary dispid.
    e.EnumClasses(L"CExported", L"@@x", -1);
    EXPECT_EQ(e.GetCount(), 2);
    EXPECT_EQ(e.GetDispid(1), -1);
}

TEST(clsEnumerator, EventParametersFillColumnsFromOne)
{
    clsEnumerator e;
    EXPECT_EQ(e.ParamColumnCount(), 0);
    EXPECT_TRUE(e.EventParams().empty());

    e.PrepareEnumParams();
    // Parameter positions start at 0 but columns at 1, so position 0 fills column 1. Column 0
    // stays blank, which is why two parameters give three columns in the vector. The type number
    // is kept as text.
    EXPECT_TRUE(e.EnumEventParams(0, L"Button", 2, L""));
    EXPECT_TRUE(e.EnumEventParams(1, L"Shift", 3, L"ShiftConstants"));
    ASSERT_EQ(e.ParamColumnCount(), 2);
    ASSERT_EQ(e.EventParams().size(), 3u);
    EXPECT_EQ(e.EventParams()[0], (designpad::EventParamColumn{L"", L"", L""}));
    EXPECT_EQ(e.EventParams()[1], (designpad::EventParamColumn{L"Button", L"2", L""}));
    EXPECT_EQ(e.EventParams()[2], (designpad::EventParamColumn{L"Shift", L"3", L"ShiftConstants"}));

    // Preparing again drops the blank column 0 as well, leaving the vector empty.
    e.PrepareEnumParams();
    EXPECT_EQ(e.ParamColumnCount(), 0);
    EXPECT_TRUE(e.EventParams().empty());
}
