// The two-list chooser on a real form: its lists after the strings are set,
// the moves pressed and double-clicked by message, hover marking, Enabled
// and its stored properties.
#include "ControlsTestForm.h"

using namespace cbuilder::controls;
using namespace cbuilder::controls::testing;

namespace {

std::vector<std::wstring> Rows(const velkast::forms::ListBox& list)
{
    std::vector<std::wstring> rows;
    for (long row = 0; row < list.ListCount(); ++row)
        rows.push_back(list.List(row));
    return rows;
}

std::vector<long> Highlighted(const velkast::forms::ListBox& list)
{
    std::vector<long> rows;
    for (long row = 0; row < list.ListCount(); ++row) {
        // The lists allow several highlighted rows, so each row is asked in turn; a single current
        // index would not tell them all.
        if (list.Selected(row))
            rows.push_back(row);
    }
    return rows;
}

void Press(velkast::forms::CommandButton& button)
{
    // The click is sent, so the button's handler has finished when this returns and the tests can
    // check the lists without pumping messages.
    SendMessageW(button.hWnd(), BM_CLICK, 0, 0);
}

// Highlights rows of a list as a Ctrl+click would, the last one with the focus.
void Highlight(velkast::forms::ListBox& list, std::initializer_list<long> rows)
{
    // A row number of -1 addresses every row, so highlights left by an earlier step are cleared
    // first.
    SendMessageW(list.hWnd(), LB_SETSEL, FALSE, -1);
    for (long row : rows) {
        SendMessageW(list.hWnd(), LB_SETSEL, TRUE, row);
        // LB_SETSEL does not place the focus rectangle by itself in the way a click does, so it is
        // moved explicitly and ends on the last row given.
        SendMessageW(list.hWnd(), LB_SETCARETINDEX, static_cast<WPARAM>(row), FALSE);
    }
}

using Strings = std::vector<std::wstring>;

} // namespace

TEST_F(ControlsTest, TheListsShowWhatTheStringsHold)
{
    struct Case {
        const wchar_t* complete;
        const wchar_t* selected;
        Strings left, right;
        const wchar_t* changedData;
    };
    // Rows come out sorted: "b;a;c" with c chosen leaves a and b on the left. A closing ";" adds
    // no row, but an empty item between two separators does, and it sorts first. The changed data
    // is the right list with a ";" after each item, so one row c gives "c;" and an empty list
    // gives "".
    const Case cases[] = {
        {L"b;a;c", L"c", {L"a", L"b"}, {L"c"}, L"c;"},
        // A chosen item missing from the complete list shows nowhere.
        {L"a;b", L"x", {L"a", L"b"}, {}, L""},
        // The complete list is trimmed, the chosen items are not.
        {L" a ; b", L"a;b", {}, {L"a", L"b"}, L"a;b;"},
        {L" a ; b", L" a", {L"a", L"b"}, {}, L""},
        {L"a;;b", L"", {L"", L"a", L"b"}, {}, L""},
        {L"a;b;", L"b;", {L"a"}, {L"b"}, L"b;"},
    };
    for (const Case& c : cases) {
        form.sel.SetCompleteList(c.complete);
        // The choice is set second because its items are matched against the complete list in
        // force at that moment.
        form.sel.SetSelectedItems(c.selected);
        EXPECT_EQ(Rows(form.sel.lstAll), c.left) << c.complete << L" / " << c.selected;
        EXPECT_EQ(Rows(form.sel.lstSelected), c.right) << c.complete << L" / " << c.selected;
        EXPECT_EQ(form.sel.SelectedItemsCount(), static_cast<short>(c.right.size()));
        // Chosen items are numbered from 1. Both 0 and one past the count are out of range and
        // give "", so a caller can probe them without a check.
        EXPECT_EQ(form.sel.SelectedItem(1), c.right.empty() ? L"" : c.right[0]);
        EXPECT_EQ(form.sel.SelectedItem(0), L"");
        EXPECT_EQ(form.sel.SelectedItem(static_cast<short>(c.right.size() + 1)), L"");
        EXPECT_EQ(form.sel.GetChangedData(), c.changedData);
    }
}

TEST_F(ControlsTest, AChosenItemStaysFoundUntilTheChoiceIsSetAgain)
{
    form.sel.SetCompleteList(L"a;b");
    form.sel.SetSelectedItems(L"b");
    // The new complete list has no b, yet b stays on the right, as replacing the complete list
    // does not match the choice again. The left list is rebuilt as a and c.
    form.sel.SetCompleteList(L"a;c");
    EXPECT_EQ(Rows(form.sel.lstAll), (Strings{L"a", L"c"}));
    EXPECT_EQ(Rows(form.sel.lstSelected), Strings{L"b"}) << "b matched the earlier complete list";
    // Setting the same string again is not skipped as unchanged: b is matched anew, this time
    // against "a;c", and disappears.
    form.sel.SetSelectedItems(L"b");
    EXPECT_EQ(Rows(form.sel.lstSelected), Strings{});
}

TEST_F(ControlsTest, MovingHighlightedRowsHighlightsTheFollowingRowOnlyAfterOneMoved)
{
    struct Case {
        std::initializer_list<long> highlighted;
        Strings moved;
        std::vector<long> highlightedAfter;
    };
    // Positions count from 0. Moving rows 1 and 3 leaves nothing highlighted. Moving row 2 alone
    // takes r3, and the highlight stays at position 2, now r4. Moving row 5, the last, leaves no
    // following row, so the highlight goes round to row 0.
    const Case cases[] = {
        {{1, 3}, {L"r2", L"r4"}, {}},
        {{5}, {L"r6"}, {0}},
        {{2}, {L"r3"}, {2}},
    };
    for (const Case& c : cases) {
        // Setting both strings brings all six rows back to the left, so the positions in each case
        // refer to the full list.
        form.sel.SetCompleteList(L"r1;r2;r3;r4;r5;r6");
        form.sel.SetSelectedItems(L"");
        int changes = 0;
        form.sel.Change = [&] { ++changes; };
        Highlight(form.sel.lstAll, c.highlighted);
        Press(form.sel.cmdSelectOne);
        EXPECT_EQ(Rows(form.sel.lstSelected), c.moved);
        EXPECT_EQ(Highlighted(form.sel.lstAll), c.highlightedAfter);
        // Change is raised once for each press and not once for each row: the first case moves two
        // rows and still counts 1.
        EXPECT_EQ(changes, 1);
    }
    // And back again.
    Highlight(form.sel.lstSelected, {0});
    Press(form.sel.cmdDeselectOne);
    EXPECT_EQ(form.sel.lstAll.ListCount(), 6);
}

TEST_F(ControlsTest, MovingAllRowsAndDoubleClicks)
{
    form.sel.SetCompleteList(L"c;a;b");
    form.sel.SetSelectedItems(L"");
    int changes = 0;
    form.sel.Change = [&] { ++changes; };
    Press(form.sel.cmdSelectAll);
    // The changed data follows the lists as they stand after the move, while SelectedItems keeps
    // the string last set. A caller that wants the user's choice has to read the changed data.
    EXPECT_EQ(form.sel.GetChangedData(), L"a;b;c;");
    EXPECT_EQ(form.sel.SelectedItems(), L"") << "the string as set, not the choice";
    EXPECT_EQ(Highlighted(form.sel.lstSelected), std::vector<long>{0});
    Press(form.sel.cmdSelectAll);  // nothing left to move
    // The second press finds the left list empty and still raises Change, so a handler cannot take
    // the event as proof that something moved.
    EXPECT_EQ(changes, 2);
    Press(form.sel.cmdDeselectAll);
    EXPECT_EQ(Rows(form.sel.lstAll), (Strings{L"a", L"b", L"c"}));
    EXPECT_EQ(changes, 3);

    // A double-click on a row of the left list moves it to the right.
    RECT row{};
    SendMessageW(form.sel.lstAll.hWnd(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    const LPARAM at = MAKELPARAM(row.left + 2, row.top + 2);
    // A real double-click arrives as press, release, double-click and release, and the same four
    // messages are posted here. Row 1 of a, b, c is b, and its move is the fourth change.
    PostMessageW(form.sel.lstAll.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(form.sel.lstAll.hWnd(), WM_LBUTTONUP, 0, at);
    PostMessageW(form.sel.lstAll.hWnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(form.sel.lstAll.hWnd(), WM_LBUTTONUP, 0, at);
    ASSERT_TRUE(PumpUntil([&] { return changes == 4; }));
    EXPECT_EQ(Rows(form.sel.lstSelected), Strings{L"b"});
}

TEST_F(ControlsTest, HoverMarksTheButtonUnderTheMouse)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW);
    // The move is posted, so the new colour is waited for. Once it has come, the other three
    // buttons are checked at once, which shows that the mark is on one button alone.
    PostMessageW(form.sel.cmdSelectAll.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    ASSERT_TRUE(PumpUntil([&] { return form.sel.cmdSelectAll.BackColor() == shadow; }));
    for (auto* other : {&form.sel.cmdSelectOne, &form.sel.cmdDeselectOne, &form.sel.cmdDeselectAll})
        EXPECT_EQ(other->BackColor(), face);
    // The mark goes when the mouse moves over another part of the chooser, so a move over the left
    // list is enough to restore the face colour.
    PostMessageW(form.sel.lstAll.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    ASSERT_TRUE(PumpUntil([&] { return form.sel.cmdSelectAll.BackColor() == face; }));
}

TEST_F(ControlsTest, EnabledGreysThePartsButStoresTheControlWindowsState)
{
    // The chooser's own SetEnabled disables its eight parts and leaves its own window as it was.
    // Enabled reports the parts' state.
    form.sel.SetEnabled(false);
    for (velkast::forms::Control* part : std::initializer_list<velkast::forms::Control*>{
             &form.sel.lstAll, &form.sel.lstSelected, &form.sel.lblCaption1, &form.sel.lblCaption2,
             &form.sel.cmdSelectOne, &form.sel.cmdSelectAll, &form.sel.cmdDeselectOne, &form.sel.cmdDeselectAll})
        EXPECT_FALSE(IsWindowEnabled(part->hWnd())) << part->Name();
    EXPECT_FALSE(form.sel.Enabled());
    const auto bag = MakeRecordingBag();
    ASSERT_EQ(form.sel.WriteProperties(*bag.Get()), S_OK);
    // What is stored is the state of the control's window, which is still enabled. That equals the
    // default, so nothing is written and the greyed parts are forgotten on reloading.
    EXPECT_FALSE(bag->Has(L"Enabled"));

    frmControls other;
    other.Load();
    other.sel.ReadProperties(*bag.Get());
    EXPECT_TRUE(other.sel.Enabled()) << "the parts are enabled again after reloading";

    // The control window itself disabled is what "Enabled" keeps.
    static_cast<velkast::forms::Control&>(other.sel).SetEnabled(false);
    const auto disabled = MakeRecordingBag();
    ASSERT_EQ(other.sel.WriteProperties(*disabled.Get()), S_OK);
    EXPECT_EQ(disabled->Text(L"Enabled"), L"False");
    // Unloading and loading again gives the form new, enabled windows, so the disabled state seen
    // afterwards can only have come from the bag.
    other.Unload();
    other.Load();
    other.sel.ReadProperties(*disabled.Get());
    EXPECT_FALSE(IsWindowEnabled(other.sel.hWnd()));
    EXPECT_TRUE(IsWindowEnabled(other.sel.lstAll.hWnd())) << "the parts are not greyed";
    other.Unload();
}

TEST_F(ControlsTest, CaptionsWrapAndTheirLabelsGrow)
{
    const auto height = [](const velkast::forms::Label& label) {
        RECT place{};
        GetWindowRect(label.hWnd(), &place);
        // Only the difference of the two edges is used, so it does not matter that the rectangle
        // is in screen coordinates.
        return place.bottom - place.top;
    };
    form.sel.SetCaption1(L"Available files:");
    // The height of one line depends on the font, so it is measured here and not assumed. The long
    // caption must then take at least twice that, and the short one must shrink the label back to
    // it.
    const LONG oneLine = height(form.sel.lblCaption1);
    form.sel.SetCaption1(L"Files in the project that the resource script may include:");
    EXPECT_GE(height(form.sel.lblCaption1), 2 * oneLine);
    form.sel.SetCaption1(L"Available files:");
    EXPECT_EQ(height(form.sel.lblCaption1), oneLine);
}

TEST_F(ControlsTest, ChooserPropertiesRoundTrip)
{
    const auto empty = MakeRecordingBag();
    // An empty bag makes each property fall back to its default, which shows the built-in captions
    // and, through the names asked for, the order of reading.
    form.sel.ReadProperties(*empty.Get());
    EXPECT_EQ(form.sel.Caption1(), L"What employee could do:");
    EXPECT_EQ(form.sel.Caption2(), L"What employee can do:");
    EXPECT_EQ(empty->read, (Strings{L"_Version", L"CompleteList", L"SelectedItems", L"Caption1", L"Caption2",
                                    L"Enabled"}));

    std::vector<std::wstring> changed;
    form.sel.PropertyChanged = [&](const std::wstring& name) { changed.push_back(name); };
    form.sel.SetCompleteList(L"x.h;y.h;z.h");
    form.sel.SetSelectedItems(L"y.h");
    form.sel.SetCaption1(L"Files in the project:");
    form.sel.SetCaption2(L"These DO NOT include in stdafx.h:");
    // Each setter reports its own property once, in the order of the calls.
    EXPECT_EQ(changed, (Strings{L"CompleteList", L"SelectedItems", L"Caption1", L"Caption2"}));
    const auto bag = MakeRecordingBag();
    ASSERT_EQ(form.sel.WriteProperties(*bag.Get()), S_OK);
    // Enabled is missing here because the window is enabled, which is the default.
    EXPECT_EQ(bag->written, (Strings{L"CompleteList", L"SelectedItems", L"Caption1", L"Caption2"}));

    frmControls other;
    other.Load();
    other.sel.ReadProperties(*bag.Get());
    EXPECT_EQ(other.sel.CompleteList(), L"x.h;y.h;z.h");
    EXPECT_EQ(other.sel.SelectedItems(), L"y.h");
    EXPECT_EQ(other.sel.Caption1(), L"Files in the project:");
    EXPECT_EQ(other.sel.Caption2(), L"These DO NOT include in stdafx.h:");
    // The bag keeps the two strings and not the rows, so the split is worked out again on reading:
    // y.h goes to the right and the other two stay on the left.
    EXPECT_EQ(Rows(other.sel.lstAll), (Strings{L"x.h", L"z.h"}));
    EXPECT_EQ(Rows(other.sel.lstSelected), Strings{L"y.h"});
    other.Unload();
}
