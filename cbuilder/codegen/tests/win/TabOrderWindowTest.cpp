// The tab order window on the real design surface: the controls with a
// "TabIndex" (as new controls get it) listed with their captions, the sorts,
// the toolbar, dragging an entry with the mouse, and Apply numbering the
// controls in list order.
#include "PropSetWizFixture.h"

#include "frmTabOrder.h"

#include "Bstr.h"
#include "PumpUntil.h"

namespace cbuilder::codegen::testing {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

// Gives five controls of the form a TabIndex and a caption or text, so that the order by index, by
// top and by left all differ. The shape stays without an index as the control that must not take
// part.
class TabOrderWindowTest : public PropSetWizTest {
protected:
    void SetUp() override
    {
        PropSetWizTest::SetUp();
        // Every control but the shape takes part; the scroll bar's index is
        // no number.
        const std::pair<const wchar_t*, const wchar_t*> indexes[] = {
            {L"lblA", L"3"}, {L"lblB", L"0"}, {L"txtName", L"1"}, {L"chkOn", L"2"}, {L"hsbLevel", L"x"}};
        // By these numbers the order is lblB, txtName, chkOn, lblA, and hsbLevel comes last for
        // want of a number.
        for (const auto& [name, index] : indexes)
            ASSERT_EQ(Item(name).Call(L"AddUserProperty", {L"TabIndex", index}), S_OK);
        // The captions and the text show up in parentheses after the control's name in the list.
        // lblB and hsbLevel are listed by name alone.
        SetProperty(L"lblA", L"Caption", L"&Name:");
        SetProperty(L"lblB", L"Caption", L"");
        SetProperty(L"txtName", L"Text", L"Anna");
        SetProperty(L"chkOn", L"Caption", L"On");
    }

    void SetProperty(const wchar_t* control, const wchar_t* name, const wchar_t* value)
    {
        ASSERT_EQ(Item(control).Call(L"SetPropertyValue", {name, value, true}), S_OK);
    }
    // The value as text. A failed call, a missing property and a value that is no string all give
    // an empty string, so a test should compare with a text it expects and not only with an empty
    // one.
    std::wstring Property(const wchar_t* control, const wchar_t* name)
    {
        Variant value;
        Item(control).Call(L"GetPropertyValue", {name}, &value);
        return V_VT(&value.Get()) == VT_BSTR ? V_BSTR(&value.Get()) : L"";
    }

    // Reads the rows from the list box itself, counted from 0, so the order compared is the one
    // the user sees.
    static std::vector<std::wstring> Entries(frmTabOrder& window)
    {
        std::vector<std::wstring> entries;
        for (long index = 0; index < window.lstControls.ListCount(); ++index)
            entries.push_back(window.lstControls.List(index));
        return entries;
    }

    // Presses a toolbar button as the mouse does: the toolbar's command.
    static void Press(frmTabOrder& window, const wchar_t* key)
    {
        // A toolbar reports a press to its parent, so the command goes to the window with the
        // toolbar's handle beside it. It is sent, so the list has already changed when this
        // returns, and it works without the window being shown.
        SendMessageW(window.hWnd(), WM_COMMAND, window.tbTools.Buttons(key).CommandId(),
                     reinterpret_cast<LPARAM>(window.tbTools.hWnd()));
    }
};

// The form is taken away before the window is made. InitDialog reports that by returning false,
// and the caller must not go on to use the window.
TEST_F(TabOrderWindowTest, WithoutACurrentFormNothingIsShown)
{
    documents_.currentForm = nullptr;
    frmTabOrder window(library_, &documents_);
    EXPECT_FALSE(window.InitDialog());
    EXPECT_FALSE(window.Visible());
}

// Sorting changes only the list and not the form, which is why Refresh brings back the order by
// tab index. Where two controls share a position the lower index goes first: txtName has 1 and
// lblA has 3.
TEST_F(TabOrderWindowTest, ControlsWithATabIndexAreListedInEachOrder)
{
    frmTabOrder window(library_, &documents_);
    ASSERT_TRUE(window.InitDialog());
    EXPECT_EQ(window.Caption(), L"Tab order");
    const std::wstring lblA = L"lblA   (&Name:)";
    const std::wstring txtName = L"txtName   (Anna)";
    const std::wstring chkOn = L"chkOn   (On)";
    const std::wstring hsbLevel = L"hsbLevel";
    EXPECT_EQ(Entries(window), (std::vector<std::wstring>{L"lblB", txtName, chkOn, lblA, hsbLevel}))
        << "by tab index; the shape has none, and the scroll bar's odd index counts as the control count";
    EXPECT_EQ(window.lstControls.ListIndex(), 0);
    Press(window, L"TopToBottom");
    EXPECT_EQ(Entries(window), (std::vector<std::wstring>{txtName, lblA, L"lblB", chkOn, hsbLevel}))
        << "lblA and txtName share their top: txtName's index is lower";
    Press(window, L"LeftToRight");
    EXPECT_EQ(Entries(window), (std::vector<std::wstring>{L"lblB", lblA, txtName, chkOn, hsbLevel}));
    Press(window, L"Refresh");
    EXPECT_EQ(Entries(window), (std::vector<std::wstring>{L"lblB", txtName, chkOn, lblA, hsbLevel}));
    window.Unload();
}

// The selection goes along with the moved entry: Down takes lblB from row 0 to row 1, and Up takes
// it back. At either end of the list the command changes nothing.
TEST_F(TabOrderWindowTest, TheToolbarHasSixTipsAndUpAndDownMoveTheSelectedEntry)
{
    frmTabOrder window(library_, &documents_);
    ASSERT_TRUE(window.InitDialog());
    std::vector<std::wstring> tips;
    // Buttons are counted from 1 when asked for by number, while the other tests ask for them by
    // key.
    for (long index = 1; index <= window.tbTools.ButtonCount(); ++index)
        tips.push_back(window.tbTools.Buttons(index).ToolTipText);
    EXPECT_EQ(tips, (std::vector<std::wstring>{
                        L"Move the current control up in the list.", L"Move the current control down in the list.",
                        L"List controls in top to bottom order.", L"List controls in left to right order.",
                        L"Refresh the list from the form.", L"Apply the changes to the form."}));
    const std::vector<std::wstring> before = Entries(window);
    Press(window, L"Up");
    EXPECT_EQ(Entries(window), before) << "the first entry stays";
    Press(window, L"Down");
    EXPECT_EQ(window.lstControls.ListIndex(), 1);
    EXPECT_EQ(window.lstControls.List(1), L"lblB");
    Press(window, L"Up");
    EXPECT_EQ(Entries(window), before);
    EXPECT_EQ(window.lstControls.ListIndex(), 0);
    // Row 4 is the last of the five entries.
    window.lstControls.SetListIndex(4);
    Press(window, L"Down");
    EXPECT_EQ(Entries(window), before) << "the last entry stays";
    window.Unload();
}

// The window is shown here, unlike in the sorting tests, because the mouse messages go to the list
// at pixel positions.
TEST_F(TabOrderWindowTest, DraggingAnEntryMovesItToTheRowUnderThePointer)
{
    frmTabOrder window(library_, &documents_);
    ASSERT_TRUE(window.InitDialog());
    window.Show();
    std::vector<std::wstring> expected = Entries(window);
    HWND list = window.lstControls.hWnd();
    const int rowHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    // The first entry dropped on the fourth row.
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, rowHeight / 2));
    PostMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 3 * rowHeight + rowHeight / 2));
    PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(10, 3 * rowHeight + rowHeight / 2));
    // Waits for the queue to hold no more mouse messages as well as for the first row to change,
    // so that the release is handled before the list is read. The messages are only looked at and
    // stay for the pump to deliver.
    ASSERT_TRUE(velkast::testing::PumpUntil([&] {
        MSG pending;
        return !PeekMessageW(&pending, list, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE) &&
               window.lstControls.List(0) != expected[0];
    }));
    // Inserted before the fourth row, then its old copy removed.
    expected.insert(expected.begin() + 3, expected[0]);
    // From lblB, txtName, chkOn, lblA, hsbLevel this gives txtName, chkOn, lblB, lblA, hsbLevel.
    // The moved entry ends on row 2 and not 3, because removing its old copy shifts it up by one,
    // and it must still be the selected one.
    expected.erase(expected.begin());
    EXPECT_EQ(Entries(window), expected);
    EXPECT_EQ(window.lstControls.List(window.lstControls.ListIndex()), expected[2]);
    window.Unload();
}

// Sorting from top to bottom first makes the list differ from the stored indexes, so the numbers
// found afterwards can come only from Apply. They run from 0 without gaps, and the scroll bar's
// odd index is replaced like the others.
TEST_F(TabOrderWindowTest, ApplyNumbersTheControlsInListOrderAndLeavesTheShape)
{
    // Read before and compared after, so the test holds whatever the shape has, even nothing.
    const std::wstring shapeBefore = Property(L"rect1", L"TabIndex");
    frmTabOrder window(library_, &documents_);
    ASSERT_TRUE(window.InitDialog());
    window.Show();
    Press(window, L"TopToBottom");
    Press(window, L"Apply");
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(Property(L"txtName", L"TabIndex"), L"0");
    EXPECT_EQ(Property(L"lblA", L"TabIndex"), L"1");
    EXPECT_EQ(Property(L"lblB", L"TabIndex"), L"2");
    EXPECT_EQ(Property(L"chkOn", L"TabIndex"), L"3");
    EXPECT_EQ(Property(L"hsbLevel", L"TabIndex"), L"4");
    EXPECT_EQ(Property(L"rect1", L"TabIndex"), shapeBefore);
    // Apply only hides the window, so it is still unloaded here before a second one is opened on
    // the same form.
    window.Unload();
    frmTabOrder again(library_, &documents_);
    ASSERT_TRUE(again.InitDialog());
    // The first seven characters are the control's name, without the text in parentheses behind
    // it.
    EXPECT_EQ(again.lstControls.List(0).substr(0, 7), L"txtName") << "the applied order is the tab order now";
    again.Unload();
}

} // namespace
} // namespace cbuilder::codegen::testing
