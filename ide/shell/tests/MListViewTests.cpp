// The list-view, tab-strip and toolbar helpers on real common controls.
#include "Form.h"
#include "MListView.h"

#include <gtest/gtest.h>

using namespace velkast::forms;
using namespace velkast::shell;

namespace {

// Calls the LV and Create helpers on the controls of a shown form and checks the outcome from two
// sides: window messages for styles, widths and check states, and the wrapper's own items and sort
// fields for the order of rows. Each test shows its own frmLists and unloads it at the end; the
// list tests put their rows in through Fill. ListItems counts from 1 and the window messages count
// from 0, so one row can have two numbers here.
class frmLists : public Form {
public:
    frmLists() : Form(L"frmLists", FormDesign{L"Lists", 0, 0, 9000, 7000}) {}

    ListView lvItems;
    TabStrip tsPages;
    Toolbar tbBar;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {
            {&tbBar, L"tbBar", nullptr, 0, 0, 9000, 420},
            {&lvItems, L"lvItems", nullptr, 0, 500, 6000, 3000},
            {&tsPages, L"tsPages", nullptr, 0, 3600, 6000, 2000},
        };
    }
};

// The item texts of column `column`, top to bottom.
std::vector<std::wstring> Column(ListView& view, int column)
{
    std::vector<std::wstring> texts;
    // ListItems starts at 1, while SubItems(0) gives the item's own text, which the checks on
    // column 0 rely on.
    for (long i = 1; i <= view.ItemCount(); ++i)
        texts.push_back(view.ListItems(i).SubItems(column));
    return texts;
}

// A list of items keyed by their own text with one sub-item each.
void Fill(ListView& view, const std::vector<std::pair<std::wstring, std::wstring>>& rows)
{
    view.AddColumn(L"Name");
    view.AddColumn(L"Value");
    // No row gets a text for this third column; the date checks fill it in later.
    view.AddColumn(L"Extra");
    for (const auto& [name, value] : rows)
        view.AddItem(name, name).SetSubItem(1, value);
}

DWORD ExtendedStyle(const ListView& view)
{
    return static_cast<DWORD>(SendMessageW(view.hWnd(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}

// Counts columns from 0 as the message does, one less than LVSetColWidth: what that sets for
// column 1 is read here as column 0.
int ColumnWidth(const ListView& view, int column)
{
    return static_cast<int>(SendMessageW(view.hWnd(), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

}

TEST(MListView, ExtendedStylesColumnsAndChecks)
{
    frmLists form;
    form.Show();
    ListView& view = form.lvItems;
    Fill(view, {{L"a", L"1"}, {L"b", L"2"}});

    // Clearing twice and setting twice shows that the flag decides the result and the call doesn't
    // toggle the style.
    LVSetStyleEx(view, LVS_EX_FULLROWSELECT_STYLE, false);
    EXPECT_FALSE(ExtendedStyle(view) & LVS_EX_FULLROWSELECT);
    LVSetStyleEx(view, LVS_EX_FULLROWSELECT_STYLE, false);
    EXPECT_EQ(ExtendedStyle(view) & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES), 0u);
    LVSetStyleEx(view, LVS_EX_FULLROWSELECT_STYLE, true);
    LVSetStyleEx(view, LVS_EX_FULLROWSELECT_STYLE, true);
    EXPECT_TRUE(ExtendedStyle(view) & LVS_EX_FULLROWSELECT);

    // Column widths change only in report view and for columns that exist.
    LVSetColWidth(view, 1, 77);
    EXPECT_EQ(ColumnWidth(view, 0), 77);
    LVSetAllColWidths(view, 55);
    EXPECT_EQ(ColumnWidth(view, 2), 55);
    // Columns 0 and 4 lie just outside the valid range 1 to 3, so the widths stay at 55.
    LVSetColWidth(view, 0, 20);
    LVSetColWidth(view, 4, 20);
    EXPECT_EQ(ColumnWidth(view, 0), 55);
    view.SetView(lvwIcon);
    LVSetColWidth(view, 1, 20);
    // The view goes back to report before the width is read, so the 55 shows that the request made
    // in icon view was dropped and not merely delayed.
    view.SetView(lvwReport);
    EXPECT_EQ(ColumnWidth(view, 0), 55);

    // Column order: a wrong count sends nothing.
    EXPECT_FALSE(LVSetColOrder(view, {1, 0}));
    EXPECT_EQ(LVGetColOrder(view), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(LVSetColOrder(view, {2, 0, 1}));
    EXPECT_EQ(LVGetColOrder(view), (std::vector<int>{2, 0, 1}));

    // An item without a check box image counts as ticked.
    EXPECT_TRUE(LVItemChecked(view, 1));
    LVSetStyleEx(view, LVS_EX_CHECKBOXES_STYLE, true);
    EXPECT_TRUE(LVSetItemCheck(view, 2, false));
    EXPECT_FALSE(LVItemChecked(view, 2));
    EXPECT_TRUE(LVSetItemCheck(view, 2, true));
    EXPECT_TRUE(LVItemChecked(view, 2));
    // Bits 12 to 15 of the item state hold the number of the state image, and image 2 is the
    // ticked box, hence 0x2000. The message counts from 0, so 1 is the second item.
    EXPECT_EQ(SendMessageW(view.hWnd(), LVM_GETITEMSTATE, 1, 0xF000), 0x2000);

    EXPECT_EQ(LVGetFirstVisible(view), 0);
    EXPECT_TRUE(LVEnsureVisible(view, 1));
    form.Unload();
}

TEST(MListView, SortsByNumbersDatesAndTexts)
{
    frmLists form;
    form.Show();
    ListView& view = form.lvItems;
    Fill(view, {{L"ten", L"10"}, {L"nine", L"9"}, {L"hundred", L"100"}});

    // Numbers compare by value, giving 9, 10, 100; compared as text they would come out as 10,
    // 100, 9.
    LVSortK(view, 1, lvtNumber, lvsAscending);
    EXPECT_EQ(Column(view, 0), (std::vector<std::wstring>{L"nine", L"ten", L"hundred"}));
    EXPECT_EQ(view.SortKey, 1);
    LVSortK(view, 1, lvtNumber, lvsDescending);
    EXPECT_EQ(Column(view, 0), (std::vector<std::wstring>{L"hundred", L"ten", L"nine"}));
    EXPECT_EQ(view.SortOrder, lvsDescending);
    // Items keep their keys however the rows move.
    EXPECT_EQ(view.ListItems(L"nine").Index(), 3);
    EXPECT_EQ(view.ListItems(1).Key(), L"hundred");

    // Texts are no sort for LVSortK: the settings change, the rows do not.
    LVSortK(view, 0, lvtText, lvsAscending);
    EXPECT_EQ(view.SortKey, 0);
    EXPECT_EQ(view.SortOrder, lvsAscending);
    EXPECT_FALSE(view.Sorted);
    EXPECT_EQ(Column(view, 0), (std::vector<std::wstring>{L"hundred", L"ten", L"nine"}));

    LVSortC(view, 1, lvtNumber, lvsAscending);
    EXPECT_EQ(Column(view, 1), (std::vector<std::wstring>{L"9", L"10", L"100"}));
    LVSortI(view, 0, lvtText, lvsAscending);
    EXPECT_EQ(Column(view, 0), (std::vector<std::wstring>{L"hundred", L"nine", L"ten"}));
    // As texts, 9 beats 100 on the first character and 100 beats 10 by its length, which gives 9,
    // 100, 10 in descending order.
    LVSortI(view, 1, lvtText, lvsDescending);
    EXPECT_EQ(Column(view, 1), (std::vector<std::wstring>{L"9", L"100", L"10"}));

    // Three ways of writing a date, the earliest only an hour before the next. Plain character
    // order would put 1/1/2000 first, so the expected order needs the texts read as dates.
    view.ListItems(L"ten").SetSubItem(2, L"2000-01-02");
    view.ListItems(L"nine").SetSubItem(2, L"1/1/2000");
    view.ListItems(L"hundred").SetSubItem(2, L"1999-12-31 23:00");
    LVSortK(view, 2, lvtDate, lvsAscending);
    EXPECT_EQ(Column(view, 0), (std::vector<std::wstring>{L"hundred", L"nine", L"ten"}));
    LVSortC(view, 2, lvtDate, lvsDescending);
    EXPECT_EQ(Column(view, 0), (std::vector<std::wstring>{L"ten", L"nine", L"hundred"}));
    form.Unload();
}

TEST(MListView, TextsBeyondThirtyOneCharactersCompareEqual)
{
    frmLists form;
    form.Show();
    ListView& view = form.lvItems;
    // Exactly 31 characters long, so the 9 and the 1 added to it below are the 32nd and the only
    // difference between the two rows.
    const std::wstring shared = L"1234567890123456789012345678901";
    Fill(view, {{L"b", shared + L"9"}, {L"a", shared + L"1"}});
    EXPECT_EQ(LVGetItemText(view.ListItems(L"b").Param(), view.hWnd()), L"");  // the sort column is not set yet
    LVSortK(view, 1, lvtNumber, lvsAscending);
    // LVGetItemText finds the item by its Param and reads the column of the last sort, here column
    // 1. It returns the first 31 characters, so the rows tie and b stays ahead of a, although its
    // full number is larger.
    EXPECT_EQ(LVGetItemText(view.ListItems(L"b").Param(), view.hWnd()), shared);
    EXPECT_EQ(Column(view, 0), (std::vector<std::wstring>{L"b", L"a"}));
    form.Unload();
}

TEST(MListView, TabsAndFlatToolbar)
{
    frmLists form;
    form.Show();
    const HWND tabs = form.tsPages.hWnd();
    // Both style words are read before the call, since the check is that CreateFlatTabs leaves
    // them as they were.
    const LONG_PTR style = GetWindowLongPtrW(tabs, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(tabs, GWL_EXSTYLE);
    CreateFlatTabs(form.tsPages);
    EXPECT_EQ(GetWindowLongPtrW(tabs, GWL_STYLE), style);
    EXPECT_EQ(GetWindowLongPtrW(tabs, GWL_EXSTYLE), exStyle);
    CreateBottomTabs(form.tsPages);
    EXPECT_TRUE(GetWindowLongPtrW(tabs, GWL_STYLE) & TCS_BOTTOM);

    const HWND bar = form.tbBar.hWnd();
    // The first flag stands for TBSTYLE_LIST and the second for TBSTYLE_WRAPABLE. The second call
    // swaps them on the same toolbar, so it proves that a style is taken away as well as added.
    CreateFlatToolbar(form.tbBar, false, true);
    auto barStyle = static_cast<DWORD>(SendMessageW(bar, TB_GETSTYLE, 0, 0));
    EXPECT_TRUE(barStyle & TBSTYLE_FLAT);
    EXPECT_TRUE(barStyle & TBSTYLE_WRAPABLE);
    EXPECT_FALSE(barStyle & TBSTYLE_LIST);
    CreateFlatToolbar(form.tbBar, true, false);
    barStyle = static_cast<DWORD>(SendMessageW(bar, TB_GETSTYLE, 0, 0));
    EXPECT_TRUE(barStyle & TBSTYLE_LIST);
    EXPECT_FALSE(barStyle & TBSTYLE_WRAPABLE);
    form.Unload();
}
