// The tab order window's entries: their texts, which controls take part,
// the three sorts, the names read back on Apply and the drop row.
#include "TabOrderList.h"

#include <gtest/gtest.h>

using namespace velkast::codegen;

namespace {

// The expected text also serves as the input of the way back: the name is followed by three blanks
// and the bracketed caption or text, and the part before that separator must give the name again.
// With both set, as for cmdOK, the caption wins; with neither, as for txtEmpty, the entry is the
// bare name.
TEST(TabOrderListTest, EntriesShowTheCaptionElseTheTextAfterTheName)
{
    struct Case {
        TabOrderControl control;
        const char* text;
    };
    const Case cases[] = {
        {{"lblName", "&Name:", "", "0", "", ""}, "lblName   (&Name:)"},
        {{"txtName", "", "Anna", "1", "", ""}, "txtName   (Anna)"},
        {{"cmdOK", "OK", "ignored", "2", "", ""}, "cmdOK   (OK)"},
        {{"txtEmpty", "", "", "3", "", ""}, "txtEmpty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TabOrderEntryText(c.control), c.text);
        EXPECT_EQ(TabOrderControlName(c.text), c.control.name) << "Apply finds the control again";
    }
    // A caption holding the separator itself still gives the name.
    EXPECT_EQ(TabOrderControlName("lblA   (x   (y))"), "lblA");
}

TEST(TabOrderListTest, ControlsWithoutATabIndexHaveNoEntryAndOddIndexesCountAsTheControlCount)
{
    // The strings are name, caption, text, tab index, left and top; the last argument is the
    // control count. An empty tab index gives no record at all, unlike an unreadable one, which
    // still gives an entry.
    EXPECT_FALSE(MakeTabOrderRecord({"shpBox", "", "", "", "10", "20"}, 5)) << "a shape has no TabIndex";
    struct Case {
        const char* tabIndex;
        std::int16_t expected;
    };
    // The count passed below is 5, so 5 marks the fallback: "two" is no number and "70000" does
    // not fit the 16-bit field. Blanks around a number are accepted, and -1 is kept as it stands.
    const Case cases[] = {{"3", 3}, {" 7 ", 7}, {"two", 5}, {"70000", 5}, {"-1", -1}};
    for (const Case& c : cases) {
        const std::optional<TabOrderRecord> record = MakeTabOrderRecord({"txtA", "", "", c.tabIndex, "12", "34"}, 5);
        ASSERT_TRUE(record) << c.tabIndex;
        EXPECT_EQ(record->tabIndex, c.expected) << c.tabIndex;
        EXPECT_EQ(record->left, 12);
        EXPECT_EQ(record->top, 34);
    }
}

// The records come in by value because SortTabOrder sorts in place; the shared list of the caller
// stays in its first order for the next sort.
std::vector<std::string> SortedTexts(std::vector<TabOrderRecord> records, TabOrderSort sort)
{
    SortTabOrder(records, sort);
    std::vector<std::string> texts;
    for (const TabOrderRecord& record : records)
        texts.push_back(record.text);
    return texts;
}

TEST(TabOrderListTest, SortsByTabIndexTopOrLeftWithTiesByTabIndex)
{
    // text, tab index, left, top
    const std::vector<TabOrderRecord> records = {
        {"a", 3, 100, 50}, {"b", 0, 10, 50}, {"c", 2, 300, 10}, {"d", 1, 10, 90},
    };
    EXPECT_EQ(SortedTexts(records, TabOrderSort::byTabIndex), (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(SortedTexts(records, TabOrderSort::topToBottom), (std::vector<std::string>{"c", "b", "a", "d"}))
        << "a and b share their top: b's tab index is lower";
    EXPECT_EQ(SortedTexts(records, TabOrderSort::leftToRight), (std::vector<std::string>{"b", "d", "a", "c"}))
        << "b and d share their left";
    EXPECT_EQ(SortedTexts({{"x", 1, 0, 0}, {"y", 1, 0, 0}}, TabOrderSort::byTabIndex),
              (std::vector<std::string>{"x", "y"}))
        << "equal records keep their order";
    EXPECT_TRUE(SortedTexts({}, TabOrderSort::topToBottom).empty());
}

// The result is a position to insert at, so it may equal the count, which means after the last
// entry.
TEST(TabOrderListTest, TheDropRowIsThePointersRowBelowTheFirstShownAndNeverPastTheEnd)
{
    struct Case {
        long pointerY, rowHeight, topRow, count, row;
    };
    // At 40 with rows of 16 the pointer is two whole rows down, and with row 2 shown first this
    // gives row 4. At 200 the twelve rows are cut to the count of 5, a pointer above the list
    // gives row 0, and a row height of 0 gives the first shown row instead of a division.
    const Case cases[] = {
        {0, 16, 0, 5, 0},  {15, 16, 0, 5, 0}, {16, 16, 0, 5, 1}, {40, 16, 2, 5, 4},
        {200, 16, 0, 5, 5}, {-3, 16, 0, 5, 0}, {10, 0, 1, 5, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabOrderDropRow(c.pointerY, c.rowHeight, c.topRow, c.count), c.row) << c.pointerY;
}

} // namespace
