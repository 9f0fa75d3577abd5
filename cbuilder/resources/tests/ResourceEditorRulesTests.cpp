// The resource editor's rules that are logic: the next symbol value, the
// proposed string ID, the duplicate checks and the layout arithmetic.
#include "ResourceEditorLayout.h"
#include "ResourceEditorLists.h"

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

using Texts = std::vector<std::string>;

TEST(ResourceEditorLists, NextSymbolValue)
{
    struct Case {
        Texts values;
        int next;
    };
    // The result is one more than the largest number below 30000, so 30500 and 30000 are passed
    // over and 101 gives 102. Hexadecimal counts too: 0x65 is 101 and beats 99. Texts that are no
    // number are skipped, and without any number the result is 1. A lone -1 gives 0, so the search
    // does not start from zero.
    const Case cases[] = {
        {{"100", "101", "30500"}, 102},
        {{}, 1},
        {{"ID_OTHER", "", "1 2", "12a"}, 1},
        {{"0x65", "99"}, 102},
        {{"0X1F"}, 32},
        {{"29999"}, 30000},
        {{"30000", "5"}, 6},
        {{"-1"}, 0},
        {{"-5", "3"}, 4},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& value : c.values)
            shown += "[" + value + "]";
        EXPECT_EQ(NextSymbolValue(c.values), c.next) << shown;
    }
}

TEST(ResourceEditorLists, ProposedStringID)
{
    struct Case {
        Texts ids;
        std::string proposed;
    };
    // With at least one number the proposal is the largest plus one, but never under 2: both 0 and
    // -4 give 2, and 0x10 gives 17. With names only it stays empty. The last case goes past the
    // range of a signed 32-bit number.
    const Case cases[] = {
        {{"0"}, "2"},
        {{"1"}, "2"},
        {{"IDS_HELLO", "1"}, "2"},
        {{}, ""},
        {{"IDS_HELLO", "IDS_QUOTE"}, ""},
        {{"7", "IDS_A", "3"}, "8"},
        {{"0x10"}, "17"},
        {{"-4"}, "2"},
        {{"2147483647"}, "2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedStringID(c.ids), c.proposed) << (c.ids.empty() ? "none" : c.ids.front());
}

TEST(ResourceEditorLists, AnIdentifierIsTakenByAnotherRowOnly)
{
    const Texts ids = {"IDS_HELLO", "IDS_QUOTE", "5"};
    EXPECT_TRUE(IdentifierTaken(ids, "IDS_QUOTE"));
    EXPECT_TRUE(IdentifierTaken(ids, "5"));
    EXPECT_FALSE(IdentifierTaken(ids, "ids_quote")) << "IDs compare exactly";
    EXPECT_FALSE(IdentifierTaken(ids, "IDS_NEW"));
    // The edited row keeps its own ID, but may not take another row's.
    EXPECT_FALSE(IdentifierTaken(ids, "IDS_HELLO", "IDS_HELLO"));
    EXPECT_TRUE(IdentifierTaken(ids, "IDS_QUOTE", "IDS_HELLO"));
    EXPECT_FALSE(IdentifierTaken(ids, "IDS_NEW", "IDS_HELLO"));
}

TEST(ResourceEditorLayout, TheSplitterStaysFifteenHundredInsideTheWindow)
{
    struct Case {
        double x, windowWidth;
        double treeWidth;
    };
    // The tree keeps between 1500 and the window's width less 1500: 6000 in 6500 becomes 5000. At
    // 3000 both limits meet, leaving 1500 as the only place.
    const Case cases[] = {
        {100, 6500, 1500},
        {1500, 6500, 1500},
        {2500, 6500, 2500},
        {5000, 6500, 5000},
        {6000, 6500, 5000},
        {100, 3000, 1500},
        {2000, 3000, 1500},
    };
    for (const Case& c : cases) {
        const ResourceEditorPlaces places = ResourceEditorLayout(c.x, c.windowWidth, c.windowWidth - 120, 5000, 420);
        EXPECT_EQ(places.treeWidth, c.treeWidth) << c.x << " in " << c.windowWidth;
        EXPECT_EQ(places.panelLeft, c.treeWidth + 40) << c.x;
        // For 2500 in 6500 the panel gets 6380 - 2625 = 3755.
        EXPECT_EQ(places.panelWidth, c.windowWidth - 120 - (c.treeWidth + 125)) << c.x;
    }
    EXPECT_EQ(ResourceEditorMinimumWidth, 3000);
}

TEST(ResourceEditorLayout, EverythingSitsBelowAShownToolbar)
{
    const ResourceEditorPlaces withToolbar = ResourceEditorLayout(2000, 6500, 6380, 6000, 420);
    EXPECT_EQ(withToolbar.top, 420);
    // The toolbar's height comes off the client's: 6000 - 420 = 5580.
    EXPECT_EQ(withToolbar.height, 5580);
    const ResourceEditorPlaces without = ResourceEditorLayout(2000, 6500, 6380, 6000, 0);
    EXPECT_EQ(without.top, 0);
    EXPECT_EQ(without.height, 6000);
    // A window too small for its parts lays them out with nothing negative.
    const ResourceEditorPlaces cramped = ResourceEditorLayout(2000, 1000, 100, 300, 420);
    // The plain sums would be negative: 1000 - 1500 for the tree, 100 - 125 for the panel and 300
    // - 420 for the height.
    EXPECT_EQ(cramped.treeWidth, 0);
    EXPECT_EQ(cramped.panelWidth, 0);
    EXPECT_EQ(cramped.height, 0);
}

TEST(ResourceEditorLayout, TheDragBarFollowsTheMouseFiveHundredInsideTheWindow)
{
    // The mouse's movement is added to the bar's start. 2000 - 1800 = 200 is raised to 500, and
    // 7000 is lowered to 6500 - 500.
    EXPECT_EQ(SplitterBarLeft(2000, 300, 6500), 2300);
    EXPECT_EQ(SplitterBarLeft(2000, -1800, 6500), 500);
    EXPECT_EQ(SplitterBarLeft(2000, 5000, 6500), 6000);
}

} // namespace
} // namespace cbuilder::resources
