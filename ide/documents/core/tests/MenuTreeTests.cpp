// Tables for the designed menu's item tree, its captions and its geometry.
#include "MenuCaption.h"
#include "MenuMetrics.h"
#include "MenuTree.h"

#include <gtest/gtest.h>

using namespace velkast::documents;

namespace {

// The tree as text: each item's caption, its children in brackets.
std::wstring Shape(const clsMenu& list)
{
    std::wstring text;
    // The text is empty only before the first item, so a space goes between items but never in
    // front of the first or behind the last.
    for (const auto& item : list.SubItems) {
        if (!text.empty())
            text += L" ";
        text += item->Text;
        // Brackets depend on the SubMenu pointer, not on what the list holds, so an expected text
        // without brackets also says that the item has no list of its own. The recursion ends at
        // items whose SubMenu is null.
        if (item->SubMenu)
            text += L"[" + Shape(*item->SubMenu) + L"]";
    }
    return text;
}

}

TEST(MenuTree, AddItemFindsItsParentDepthFirstOrAddsAtTheTop)
{
    clsMenu root;
    // No item has the id -1, so such a call adds at the top level by the same rule as the unknown
    // parent 999 below.
    root.AddItem(-1, L"&File", 100, 0);
    root.AddItem(100, L"&New", 101, 0);
    root.AddItem(100, L"&Recent", 102, 0);
    root.AddItem(102, L"One", 103, 0);
    root.AddItem(999, L"&Edit", 200, 0);  // no item has 999
    root.AddItem(100, L"E&xit", 104, 0);
    EXPECT_EQ(Shape(root), L"&File[&New &Recent[One] E&xit] &Edit");

    // A child whose id repeats a later top-level item's is found first: the
    // search looks at an item's children before the next item.
    root.AddItem(101, L"Deep", 200, 0);
    root.AddItem(200, L"Where", 300, 0);
    EXPECT_EQ(Shape(root), L"&File[&New[Deep[Where]] &Recent[One] E&xit] &Edit");
    // The item sits four levels down, under &File, &New and Deep, so FindItem has to search nested
    // lists as AddItem does. An id that no item has gives null.
    EXPECT_EQ(root.FindItem(300)->Text, L"Where");
    EXPECT_EQ(root.FindItem(12345), nullptr);
}

TEST(MenuTree, AnItemWithIdZeroTakesEveryLaterItemOfParentZero)
{
    clsMenu root;
    // The tree is still empty here, so parent 0 is not found and the item goes to the top. From
    // then on it is itself the item with id 0, and the next two calls land under it.
    root.AddItem(0, L"&Menu", 0, 0);
    root.AddItem(0, L"One", 1, 0);
    root.AddItem(0, L"Two", 2, 0);
    EXPECT_EQ(Shape(root), L"&Menu[One Two]");
    // Count takes in the list's own items only: 1 here, although the tree holds three.
    EXPECT_EQ(root.Count(), 1);
}

TEST(MenuTree, FlagsSetCheckedAndGrayed)
{
    struct Case { short flags; bool checked, grayed; };
    // The flags are tested bit by bit. The value 4 has neither bit and sets nothing, while -1 has
    // every bit and sets both.
    const Case cases[] = {{0, false, false}, {kMenuChecked, true, false}, {kMenuGrayed, false, true},
                          {kMenuChecked | kMenuGrayed, true, true}, {4, false, false}, {-1, true, true}};
    for (const Case& c : cases) {
        const clsMenuItem item(L"Item", 1, c.flags);
        EXPECT_EQ(item.Checked, c.checked) << c.flags;
        EXPECT_EQ(item.Grayed, c.grayed) << c.flags;
    }
    EXPECT_TRUE(clsMenuItem(L"-", 0, 0).IsSeparator());
    EXPECT_FALSE(clsMenuItem(L"--", 0, 0).IsSeparator());
}

TEST(MenuCaption, MarkersUnderlineTheNextCharacterAndADoubledOneShowsItself)
{
    struct Case { const wchar_t* caption; const wchar_t* drawn; const wchar_t* underlined; const wchar_t* trueText; };
    // underlined: '^' under each underlined character of drawn.
    const Case cases[] = {
        {L"&File", L"File", L"^   ", L"File"},
        {L"E&xit", L"Exit", L" ^  ", L"Exit"},
        {L"&&File", L"&File", L"^    ", L"File"},
        {L"Save &As &&More", L"Save As &More", L"     ^  ^    ", L"Save As More"},
        {L"&&&x", L"&x", L"^^", L"x"},
        {L"End&", L"End", L"   ", L"End"},
        {L"", L"", L"", L""},
        {L"-", L"-", L" ", L"-"},
    };
    // A marker is dropped and marks the character after it, even when that is another marker. In
    // "&&&x" the first underlines the second, which is drawn, and the third underlines x, so "&x"
    // has both characters underlined. A marker at the end has nothing to mark and vanishes.
    // TrueText drops every marker, doubled or not, and leaves "x".
    for (const Case& c : cases) {
        std::wstring drawn, underlined;
        for (const CaptionGlyph& glyph : CaptionGlyphs(c.caption)) {
            drawn += glyph.character;
            // One mark is added for each glyph, so both strings keep the same length and a mark
            // stands under its own character.
            underlined += glyph.underlined ? L'^' : L' ';
        }
        EXPECT_EQ(drawn, c.drawn) << c.caption;
        EXPECT_EQ(underlined, c.underlined) << c.caption;
        EXPECT_EQ(TrueText(c.caption), c.trueText) << c.caption;
        EXPECT_EQ(clsMenuItem(c.caption, 0, 0).GetTrueText(), c.trueText);
    }
}

TEST(MenuMetrics, TheBarsHeightAndItsHitAreas)
{
    EXPECT_EQ(MenuBarHeight(0, 13), 0);
    // The height is 5 more than the 13 passed in, yet the hit area below ends at 13, with both 0
    // and 13 inside it.
    EXPECT_EQ(MenuBarHeight(2, 13), 18);
    EXPECT_TRUE(OnMenuBar(0, 13));
    EXPECT_TRUE(OnMenuBar(13, 13));
    EXPECT_FALSE(OnMenuBar(14, 13));
    EXPECT_FALSE(OnMenuBar(-1, 13));

    clsMenu root;
    clsMenuItem& file = root.AddItem(-1, L"&File", 1, 0);
    clsMenuItem& edit = root.AddItem(-1, L"&Edit", 2, 0);
    // The extents are set by hand, so the lookup is tested without any drawing.
    file.xStart = 5;
    file.xEnd = 25;
    edit.xStart = 35;
    edit.xEnd = 55;
    struct Case { long x; const clsMenuItem* item; };
    // An item is hit from its xStart to 10 beyond its xEnd, both ends included: &File from 5 to 35
    // and &Edit from 35 to 65. They share 35, and the earlier item gets it.
    const Case cases[] = {{4, nullptr}, {5, &file}, {35, &file}, {36, &edit}, {65, &edit}, {66, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(BarItemAt(root, c.x), c.item) << c.x;
}

TEST(MenuMetrics, APopupMeasuresItsWidestCaptionAndItsRows)
{
    EXPECT_FALSE(MeasurePopup({}, 13, 15, 15));
    // The zero width does not affect the widest caption, but it still counts as a row. That gives
    // 106 x 15 = 1590 wide and 52 x 15 = 780 high.
    const auto size = MeasurePopup({40, 0, 70}, 13, 15, 15);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->widthTwips, (70 + 32 + 4) * 15);
    EXPECT_EQ(size->heightTwips, (3 * 16 + 4) * 15);
    const auto fractional = MeasurePopup({10}, 10, 12.5, 12.5);
    ASSERT_TRUE(fractional);
    EXPECT_EQ(fractional->widthTwips, 575);  // 46 x 12.5
    // The product is 212.5, so this half goes up to 213. Rounding to even, as the separator's line
    // does, would give 212.
    EXPECT_EQ(fractional->heightTwips, 213);  // 17 x 12.5, rounded

    clsMenu list;
    list.AddItem(-1, L"One", 1, 0);
    list.AddItem(-1, L"-", 0, 0);
    list.AddItem(-1, L"Two", 2, 0);
    // Rows start at 2 and follow each other every 16, which is the 13 passed in plus 3. A
    // separator takes a full row like the others, so the third item starts at 2 + 2 x 16 = 34.
    LayoutPopupRows(list, 13);
    EXPECT_EQ(list.SubItems[0]->yStart, 2);
    EXPECT_EQ(list.SubItems[0]->yEnd, 16);
    EXPECT_EQ(list.SubItems[1]->yStart, 18);
    EXPECT_EQ(list.SubItems[2]->yStart, 34);
    EXPECT_EQ(list.SubItems[2]->yEnd, 48);
    struct Case { long x, y; int item; };
    const Case cases[] = {{10, 1, -1}, {10, 2, 0}, {10, 18, 0}, {10, 19, 1}, {10, 50, 2}, {10, 51, -1},
                          {1, 10, -1}, {2, 10, 0}, {98, 10, 0}, {99, 10, -1}};
    // A row is hit up to 2 beyond its yEnd, so the first reaches 18, where the second starts, and
    // the earlier row wins there. Across, the hits run from 2 to 98 in a width of 100.
    for (const Case& c : cases) {
        const clsMenuItem* hit = PopupItemAt(list, c.x, c.y, 100);
        EXPECT_EQ(hit, c.item < 0 ? nullptr : list.SubItems[static_cast<size_t>(c.item)].get()) << c.x << "," << c.y;
    }
}

TEST(MenuMetrics, TheSeparatorsLineRoundsHalvesToEven)
{
    EXPECT_EQ(SeparatorLineY(18, 13), 18 + 1 + 6);  // 6.5 to 6
    EXPECT_EQ(SeparatorLineY(18, 15), 18 + 1 + 8);  // 7.5 to 8
    EXPECT_EQ(SeparatorLineY(18, 14), 18 + 1 + 7);
}

TEST(MenuMetrics, PopupKeysCountUpByTenAlongAChain)
{
    // A top key is "1" and the caption. A nested key adds 10 to the number its parent's key begins
    // with, drops the parent's caption and appends its own. So "2D" gives "12D", which reads as 12
    // and leads to 22.
    EXPECT_EQ(TopPopupKey(L"&File"), L"1&File");
    EXPECT_EQ(NestedPopupKey(L"1&File", L"&Recent"), L"11&Recent");
    EXPECT_EQ(NestedPopupKey(L"11&Recent", L"More"), L"21More");
    EXPECT_EQ(NestedPopupKey(L"91x", L"y"), L"101y");
    // A caption that begins with digits takes part in the number.
    EXPECT_EQ(NestedPopupKey(TopPopupKey(L"2D"), L"z"), L"22z");
    EXPECT_EQ(NestedPopupKey(L"", L"z"), L"10z");
    // The number is wider than a 64-bit integer, yet the sum has to be exact, with the carry
    // running through every nine.
    EXPECT_EQ(NestedPopupKey(L"99999999999999999999995", L"z"), L"100000000000000000000005z");
}
