// The editable list box on a real form: edits started by the list's
// double-click and ended by keys, clicks, the wizard and delete buttons and
// the focus leaving, all driven by messages the parts react to, each step
// waited for rather than timed; the edit box's place and the stored rows.
#include "ControlsTestForm.h"

#include "Application.h"
#include "DialogResponder.h"

using namespace cbuilder::controls;
using namespace cbuilder::controls::testing;

namespace {

using Strings = std::vector<std::wstring>;

// What the events of an edit told, in order.
struct EditLog {
    Strings events;

    // The handlers keep a pointer to this log, so it must stay in place for as long as the box may
    // raise events. Assigning a new value to the log is fine, because the object itself does not
    // move.
    void Follow(editListBox& box, short beforeEditCancel = 0, short deleteCancel = 0)
    {
        box.BeforeEdit = [this, beforeEditCancel](const std::wstring& NewValue, short& Cancel) {
            // The event is noted before Cancel is set, so a refused edit still leaves its
            // BeforeEdit entry and lacks only the AfterEdit.
            events.push_back(L"BeforeEdit " + NewValue);
            Cancel = beforeEditCancel;
        };
        box.AfterEdit = [this](short ListIndex) { events.push_back(L"AfterEdit " + std::to_wstring(ListIndex)); };
        box.BeforeDelete = [this, deleteCancel](short& Cancel) {
            events.push_back(L"BeforeDelete");
            Cancel = deleteCancel;
        };
        box.DblClick = [this] { events.push_back(L"DblClick"); };
    }
};

Strings Rows(const editListBox& box)
{
    Strings rows;
    for (short row = 0; row < box.ListCount(); ++row)
        rows.push_back(box.List(row));
    return rows;
}

class EditListBoxTest : public ControlsTest {
public:
    void SetUp() override
    {
        // The form is shown first, then filled. The tests count on these four rows, with "one" at
        // index 1 as the row they edit.
        ControlsTest::SetUp();
        for (const wchar_t* row : {L"zero", L"one", L"two", L"three"})
            form.edl.AddItem(row);
    }

    // The list's double-click on a row, as the list reports it.
    void DoubleClickRow(short row)
    {
        // The notification carries no row number, so the row has to be selected beforehand. It
        // goes to the control's window, the list's parent, with the list's id in the low word and
        // the notification code in the high word. Being sent, it is handled before this returns.
        form.edl.SetListIndex(row);
        SendMessageW(form.edl.Control::hWnd(), WM_COMMAND, MAKEWPARAM(form.edl.lstBox.ControlId(), LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(form.edl.lstBox.hWnd()));
    }

    // Starts an edit of the row and waits until the edit box has the focus.
    void StartEdit(short row)
    {
        DoubleClickRow(row);
        ASSERT_TRUE(form.edl.txtEdit.Visible());
        // Visibility is checked at once because the double-click was sent, but the focus may
        // arrive later and is waited for. Keys posted before that would test an edit that has not
        // settled.
        ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form.edl.txtEdit.hWnd(); })) << "the edit box has the focus";
        // The focus came from outside the control: its move is seen first.
        velkast::forms::DoEvents();
    }

    void Type(const std::wstring& text)
    {
        // WM_SETTEXT replaces the whole text, so the row's new value is exactly the given text and
        // not the old value with something added.
        SendMessageW(form.edl.txtEdit.hWnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    void PressKey(WPARAM key)
    {
        // Posted keys pass through the message loop as real ones do. The 1 is a repeat count of
        // one; the 0xC0000001 of the release also sets the two top bits, which mark a key that was
        // down and is now going up.
        PostMessageW(form.edl.txtEdit.hWnd(), WM_KEYDOWN, key, 1);
        PostMessageW(form.edl.txtEdit.hWnd(), WM_KEYUP, key, 0xC0000001);
    }

    bool EditEnded()
    {
        // The edit box and its two buttons must all be hidden before an edit counts as over. The
        // endings are partly posted, so this pumps messages while it waits and gives false if the
        // state is not reached.
        return PumpUntil([&] {
            return !form.edl.txtEdit.Visible() && !form.edl.cmdWiz.Visible() && !form.edl.cmdDel.Visible();
        });
    }

    EditLog log;
};

} // namespace

TEST_F(EditListBoxTest, ADoubleClickWithNoSelectedRowStartsNothing)
{
    log.Follow(form.edl);
    // Index -1 clears the selection, yet the notification is still delivered. The empty log shows
    // that the DblClick event is held back too, not just the edit.
    form.edl.SetListIndex(-1);
    SendMessageW(form.edl.Control::hWnd(), WM_COMMAND, MAKEWPARAM(form.edl.lstBox.ControlId(), LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(form.edl.lstBox.hWnd()));
    EXPECT_FALSE(form.edl.txtEdit.Visible());
    EXPECT_TRUE(log.events.empty());
}

TEST_F(EditListBoxTest, HowAnEditEnds)
{
    struct Case {
        const char* name;
        const wchar_t* typed;  // nullptr: nothing typed
        std::function<void(EditListBoxTest&)> end;
        short beforeEditCancel;
        Strings rows;
        Strings events;
    };
    const auto enter = [](EditListBoxTest& t) { t.PressKey(VK_RETURN); };
    const auto escape = [](EditListBoxTest& t) { t.PressKey(VK_ESCAPE); };
    // Moving to a control outside the box drops the typing, while clicking another row of the same
    // list commits it. The two cases differ only in where the click lands.
    const auto otherControl = [](EditListBoxTest& t) { ClickAt(t.form.txtOther.hWnd(), 3, 3); };
    const auto otherRow = [](EditListBoxTest& t) {
        RECT row{};
        // Row 3 is used because row 1 is being edited and the click has to land on a different
        // one. The rectangle is in the list's client coordinates, which is what ClickAt expects.
        SendMessageW(t.form.edl.lstBox.hWnd(), LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&row));
        ClickAt(t.form.edl.lstBox.hWnd(), row.left + 2, row.top + 2);
    };
    // DblClick comes first in each log because the double-click that starts the edit raises it.
    // Enter with nothing typed raises no BeforeEdit, so an unchanged row is not reported. Cancel
    // refuses at -1 but not at 1: the last case still writes "uno" over "one".
    const Case cases[] = {
        {"Enter without typing", nullptr, enter, 0, {L"zero", L"one", L"two", L"three"}, {L"DblClick"}},
        {"typing and Enter", L"uno", enter, 0, {L"zero", L"uno", L"two", L"three"},
         {L"DblClick", L"BeforeEdit uno", L"AfterEdit 1"}},
        {"typing and Esc", L"uno", escape, 0, {L"zero", L"one", L"two", L"three"}, {L"DblClick"}},
        {"typing and another control", L"uno", otherControl, 0, {L"zero", L"one", L"two", L"three"}, {L"DblClick"}},
        {"typing and another row", L"uno", otherRow, 0, {L"zero", L"uno", L"two", L"three"},
         {L"DblClick", L"BeforeEdit uno", L"AfterEdit 1"}},
        {"a refused edit", L"uno", enter, -1, {L"zero", L"one", L"two", L"three"}, {L"DblClick", L"BeforeEdit uno"}},
        {"Cancel 1 refuses nothing", L"uno", enter, 1, {L"zero", L"uno", L"two", L"three"},
         {L"DblClick", L"BeforeEdit uno", L"AfterEdit 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only row 1 can have changed in an earlier case, so putting "one" back restores the list.
        form.edl.SetList(1, L"one");
        // The events are emptied and the handlers installed again, since each case may need
        // another Cancel value in BeforeEdit.
        log = {};
        log.Follow(form.edl, c.beforeEditCancel);
        StartEdit(1);
        if (c.typed)
            Type(c.typed);
        c.end(*this);
        // The rows and events are read only after the edit has ended; the posted key or click may
        // not have been handled before that.
        ASSERT_TRUE(EditEnded());
        EXPECT_EQ(Rows(form.edl), c.rows);
        EXPECT_EQ(log.events, c.events);
        // One case leaves the focus in the other text box. Moving it to the list lets the next
        // case start from the same place.
        form.edl.lstBox.SetFocus();
    }
}

TEST_F(EditListBoxTest, TheButtonsEndAnEdit)
{
    struct Case {
        const char* name;
        // This function does not run the wizard; it installs the WizardClick handler that the
        // button press will call. Leaving it empty also selects which button is pressed further
        // down.
        std::function<void(editListBox&)> wizard;  // nullptr: the delete button
        short deleteCancel;
        Strings rows;
        Strings events;
    };
    const Case cases[] = {
        {"the wizard's value is written at once", [](editListBox& box) {
             // The handler returns its value through Text and leaves Cancel alone. The value
             // replaces the typing without a BeforeEdit, so only AfterEdit follows the
             // double-click.
             box.WizardClick = [](std::wstring& Text, short&) { Text = L"chosen"; };
         }, 0, {L"zero", L"chosen", L"two", L"three"}, {L"DblClick", L"AfterEdit 1"}},
        {"a refused wizard commits the typing", [](editListBox& box) {
             box.WizardClick = [](std::wstring&, short& Cancel) { Cancel = -1; };
         }, 0, {L"zero", L"typed", L"two", L"three"}, {L"DblClick", L"BeforeEdit typed", L"AfterEdit 1"}},
        {"a wizard that opens a dialog drops the typing", [](editListBox& box) {
             // Cancel is -1 as in the case before, but here a message box takes the focus while
             // the edit is open. The typing is then dropped: row 1 stays "one" and neither
             // BeforeEdit nor AfterEdit is raised.
             box.WizardClick = [](std::wstring&, short& Cancel) {
                 Cancel = -1;
                 // The responder must exist before the message box opens, because MsgBox does not
                 // return until the box is answered.
                 velkast::testing::DialogResponder responder(L"", IDOK);
                 velkast::forms::MsgBox(L"Pick a folder elsewhere");
             };
         }, 0, {L"zero", L"one", L"two", L"three"}, {L"DblClick"}},
        {"a delete", nullptr, 0, {L"zero", L"two", L"three"}, {L"DblClick", L"BeforeDelete", L"AfterEdit 1"}},
        {"a refused delete commits the typing", nullptr, -1, {L"zero", L"typed", L"two", L"three"},
         {L"DblClick", L"BeforeDelete", L"BeforeEdit typed", L"AfterEdit 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A delete case takes a row away, so resetting row 1 would not be enough; the four rows
        // are built anew for each case.
        form.edl.Clear();
        for (const wchar_t* row : {L"zero", L"one", L"two", L"three"})
            form.edl.AddItem(row);
        log = {};
        log.Follow(form.edl, 0, c.deleteCancel);
        if (c.wizard)
            c.wizard(form.edl);
        StartEdit(1);
        Type(L"typed");
        // The typing is already in the edit box when the button is pressed, so each case also
        // shows what becomes of "typed". A deleted row is reported as AfterEdit 1, the index it
        // had, although that index now holds "two".
        SendMessageW((c.wizard ? form.edl.cmdWiz : form.edl.cmdDel).hWnd(), BM_CLICK, 0, 0);
        ASSERT_TRUE(EditEnded());
        EXPECT_EQ(Rows(form.edl), c.rows);
        EXPECT_EQ(log.events, c.events);
        form.edl.lstBox.SetFocus();
    }
}

TEST_F(EditListBoxTest, TheEditBoxLandsOnTheRowOfAScrolledList)
{
    // With the four rows from the set-up the list has 44, enough to scroll row 10 to the top.
    for (int row = 0; row < 40; ++row)
        form.edl.AddItem(L"row " + std::to_wstring(row));
    LOGFONTW big{};
    big.lfHeight = -24;
    wcscpy_s(big.lfFaceName, L"Tahoma");
    // The size is a currency value counted in ten-thousandths, so 180000 means 18 points.
    FONTDESC description{sizeof description, big.lfFaceName, {180000}, FW_NORMAL, DEFAULT_CHARSET, FALSE, FALSE, FALSE};
    velkast::com::ComPtr<IFont> font;
    ASSERT_EQ(OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid()), S_OK);
    // The null entry stands for the font the list already has. It has to come first, since the
    // larger font stays set once it is given.
    for (IFont* chosen : {static_cast<IFont*>(nullptr), font.Get()}) {
        if (chosen)
            form.edl.SetFont(chosen);
        // With row 10 on top, row 13 is the fourth visible row. An edit box placed by the row
        // number alone, without the scroll position, would land ten rows too low.
        form.edl.lstBox.SetTopIndex(10);
        StartEdit(13);
        RECT item{}, edit{};
        SendMessageW(form.edl.lstBox.hWnd(), LB_GETITEMRECT, 13, reinterpret_cast<LPARAM>(&item));
        // The two corners are mapped as two points from the list's client area to the screen,
        // because GetWindowRect gives the edit box in screen coordinates.
        MapWindowPoints(form.edl.lstBox.hWnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
        GetWindowRect(form.edl.txtEdit.hWnd(), &edit);
        // The list's border is the only difference.
        EXPECT_NEAR(edit.top, item.top, 3) << (chosen ? "the larger font" : "the ambient font");
        EXPECT_NEAR(edit.bottom - edit.top, item.bottom - item.top, 1);
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(EditEnded());
    }
}

TEST_F(EditListBoxTest, StoredRowsRoundTrip)
{
    form.edl.Clear();
    const auto fresh = MakeRecordingBag();
    ASSERT_EQ(form.edl.WriteProperties(*fresh.Get()), S_OK);
    // Values equal to their defaults are left out of the bag. An emptied list has index -1 against
    // a default of 0, so that one name is written, while a row count of 0 is not.
    EXPECT_EQ(fresh->written, Strings{L"ListIndex"}) << "no row selected differs from the default 0";

    // The empty middle row has neither text nor item data to store. It survives only through the
    // stored count of 3, which is why List1 and ItemData1 are missing from the written names but
    // are asked for on reading.
    for (const wchar_t* row : {L"c:\\include", L"", L"d:\\lib"})
        form.edl.AddItem(row);
    form.edl.SetItemData(0, 7);
    form.edl.SetItemData(2, 9);
    form.edl.SetListIndex(2);
    form.edl.SetBackColor(0xFFFF00);
    const auto bag = MakeRecordingBag();
    ASSERT_EQ(form.edl.WriteProperties(*bag.Get()), S_OK);
    EXPECT_EQ(bag->written, (Strings{L"BackColor", L"ItemCount", L"ItemData0", L"List0", L"ItemData2", L"List2",
                                     L"ListIndex"}));

    // This second form is loaded by hand and not shown. The fixture looks after its own form
    // alone, so the test must unload this one itself.
    frmControls other;
    other.Load();
    ASSERT_EQ(other.edl.ReadProperties(*bag.Get()), S_OK);
    // Reading asks for every property, stored or not, so that absent ones can take their defaults.
    EXPECT_EQ(bag->read, (Strings{L"_Version", L"BackColor", L"Enabled", L"Font", L"ItemCount", L"ItemData0", L"List0",
                                  L"ItemData1", L"List1", L"ItemData2", L"List2", L"ListIndex", L"ForeColor"}));
    EXPECT_EQ(Rows(other.edl), (Strings{L"c:\\include", L"", L"d:\\lib"}));
    EXPECT_EQ(other.edl.ItemData(0), 7);
    EXPECT_EQ(other.edl.ItemData(2), 9);
    EXPECT_EQ(other.edl.ListIndex(), 2);
    EXPECT_EQ(other.edl.BackColor(), 0xFFFF00u);

    // A stored selection naming no row selects nothing.
    const auto outside = MakeRecordingBag();
    VARIANT count{};
    V_VT(&count) = VT_I4;
    // The bag holds nothing but an index of 5. With no stored count the three rows read before are
    // gone, and 5 names no row in the empty list, so the index becomes -1 and does not keep its
    // old value of 2.
    V_I4(&count) = 5;
    outside->Write(L"ListIndex", &count);
    other.edl.ReadProperties(*outside.Get());
    EXPECT_EQ(other.edl.ListCount(), 0);
    EXPECT_EQ(other.edl.ListIndex(), -1);
    other.Unload();
}
