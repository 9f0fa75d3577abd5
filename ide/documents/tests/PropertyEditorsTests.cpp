// The property window's value editors through its real controls on real
// surfaces: which editor each type code gets and where it lies, values typed
// and chosen and written back, the common dialogs, event handlers through
// the recording add-in, and the grid's keys.
#include "PropertyWindowFixture.h"

#include "PropertyValueTexts.h"
#include "clsDocuments.h"

#include "AddInEvents.h"
#include "LateBound.h"

#include "Application.h"
#include "DialogResponder.h"
#include "DispatchDriver.h"
#include "SceneHold.h"

#include <fstream>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
namespace shell = velkast::shell;

namespace {

// The tests share one path: open a form, hand one of its objects to the property window with
// ShowObject, and click a row with ClickRow, which answers the kind of editor that appeared. They
// then type, choose or press a button in that editor and read the result from the PropertySet, so
// a value counts as written when the object holds it and not merely when the grid shows it.
// Dialogs and add-in answers must be prepared before the action that asks for them.
class PropertyEditors : public PropertyWindowTest {
protected:
    // The value text the set holds.
    static std::wstring Held(const PropertySet& set, const wchar_t* name) { return set.GetPropertyValue(name); }
    // Chooses the list editor's entry as the user's click in its list does.
    void Choose(long index)
    {
        // CB_SETCURSEL does not notify the parent, so the message that follows a user's choice is
        // sent by hand. The selection has to be set first, because a handler reads it on that
        // notification.
        SendMessageW(properties.lblCombo.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(properties.hWnd(), WM_COMMAND, MAKEWPARAM(properties.lblCombo.ControlId(), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(properties.lblCombo.hWnd()));
        // Lets messages posted by the handler run before the test looks at the result.
        velkast::forms::DoEvents();
    }
    long EntryOf(const std::wstring& text) const
    {
        // Compares the whole entry text and returns an index from 0, as CB_SETCURSEL expects. An
        // unknown text gives -1, with which Choose would clear the selection.
        for (long i = 0; i < properties.lblCombo.ListCount(); ++i) {
            if (properties.lblCombo.List(i) == text)
                return i;
        }
        return -1;
    }
};

// A 2 x 2 bitmap file, as a user picks it for a picture.
void WriteBitmapFile(const fs::path& file)
{
    const unsigned char bytes[] = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                 // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,  // info header
        16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};  // two rows, padded
    // Binary mode keeps bytes equal to a line feed from being expanded. The stream is a temporary,
    // so the file is flushed and closed at the end of this statement, before a dialog opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}

TEST_F(PropertyEditors, EachTypeCodeGetsItsEditorOverTheValueCell)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    ShowObject(FormSet(form), form);
    struct Case {
        const wchar_t* name;
        EditorKind kind;
        const wchar_t* tag;
    };
    // The tag is compared for the rows with a "..." button alone; in the other rows it is left
    // empty and not looked at.
    const Case cases[] = {{L"Caption", kEditorText, L""},          {L"(Name)", kEditorText, L""},
                          {L"LineWidth", kEditorText, L""},        {L"BackColor", kEditorSelect, L"512"},
                          {L"Font", kEditorSelect, L"513"},        {L"Picture", kEditorSelectAndDelete, L"516"},
                          {L"ScrollBars", kEditorList, L""},       {L"Author", kEditorText, L""}};
    const clsGrid& grid = properties.Grid();
    for (const Case& c : cases) {
        SCOPED_TRACE(velkast::com::AnsiFromWide(c.name));
        ASSERT_EQ(ClickRow(c.name), c.kind);
        // Read after the click, so that the position is the one at which the editor was placed.
        const GridRow& row = grid.Row(RowOf(c.name));
        // The text box and the buttons share this lower edge, 4 below the row height, though they
        // start at different heights: the text box 3 below the top of the row and the buttons
        // right at it.
        const long bottom = row.rowY + grid.RowHeight() + 4;
        EXPECT_EQ(properties.lblText.Visible(), c.kind == kEditorText);
        EXPECT_EQ(properties.lblCombo.Visible(), c.kind == kEditorList);
        EXPECT_EQ(properties.cmdSelect.Visible(), c.kind == kEditorSelect || c.kind == kEditorSelectAndDelete);
        EXPECT_EQ(properties.cmdDelete.Visible(), c.kind == kEditorSelectAndDelete);
        if (c.kind == kEditorText) {
            const RECT box = PlaceOf(properties.lblText);
            EXPECT_EQ(box.left, row.valueX);
            EXPECT_EQ(box.top, row.rowY + 3);
            EXPECT_EQ(box.bottom, bottom);
            EXPECT_EQ(properties.lblText.Text(), grid.GetValue(static_cast<short>(RowOf(c.name))));
        } else if (c.kind == kEditorList) {
            // The list is placed 4 to the left of the value and 1 above the row. Its height is not
            // checked.
            EXPECT_EQ(PlaceOf(properties.lblCombo).left, row.valueX - 4);
            EXPECT_EQ(PlaceOf(properties.lblCombo).top, row.rowY - 1);
            EXPECT_EQ(properties.lblCombo.Text(), grid.GetValue(static_cast<short>(RowOf(c.name))));
        } else {
            const RECT button = PlaceOf(properties.cmdSelect);
            const long scrollWidth =
                properties.vScroll.Visible() ? static_cast<long>(properties.vScroll.Width()) : 0;
            // The button ends at the right edge of the pane, or at the scroll bar when one is
            // shown; a hidden bar must not take up width.
            EXPECT_EQ(button.right, properties.pct.InnerWidth() - scrollWidth);
            EXPECT_EQ(button.top, row.rowY);
            EXPECT_EQ(button.bottom, bottom);
            EXPECT_EQ(properties.cmdSelect.Tag, c.tag);
            if (c.kind == kEditorSelectAndDelete) {
                // The delete button ends exactly where the "..." button begins, with no gap and no
                // overlap.
                EXPECT_EQ(PlaceOf(properties.cmdDelete).right, button.left);
            }
        }
    }
    // The name column hides every editor.
    EXPECT_EQ(ClickRow(L"Caption", true), kEditorHidden);
    EXPECT_FALSE(properties.lblText.Visible());

    // The control's Boolean gets the two-entry list.
    ShowObject(ControlNamed(form, L"lblRadius"), form);
    ASSERT_EQ(ClickRow(L"Enabled"), kEditorList);
    ASSERT_EQ(properties.lblCombo.ListCount(), 2);
    EXPECT_EQ(properties.lblCombo.List(0), L"0 - False");
    // True is stored as -1, and the number in front of the entry is the value that gets written.
    EXPECT_EQ(properties.lblCombo.List(1), L"-1 - True");

    // Every event gets "..." and delete, their tags empty.
    properties.tTab.SetSelectedItem(2);
    // The grid is filled with events some time after the tab changes, so reading it earlier could
    // still find the property rows.
    WaitForRebuild();
    ASSERT_GT(properties.Grid().TotalCount(), 0);
    ASSERT_EQ(ClickRow(properties.Grid().GetName(1)), kEditorSelectAndDelete);
    EXPECT_EQ(properties.cmdSelect.Tag, L"");
    EXPECT_EQ(properties.cmdDelete.Tag, L"");
}

TEST_F(PropertyEditors, ATypedCaptionIsAppliedByEnterAndABadNameIsRefused)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    PropertySet formSet = FormSet(form);
    ShowObject(formSet, form);
    ASSERT_EQ(ClickRow(L"Caption"), kEditorText);
    properties.lblText.SetText(L"Round");
    Key(properties.lblText.hWnd(), VK_RETURN);
    EXPECT_EQ(Held(formSet, L"Caption"), L"Round");
    EXPECT_EQ(properties.ShownEditor(), kEditorHidden);
    // Enter has three effects: the object takes the value, the editor closes and the grid shows
    // the new text.
    EXPECT_EQ(properties.Grid().GetValue(static_cast<short>(RowOf(L"Caption"))), L"Round");

    // Created before the bad name is entered, because the message box is modal and would otherwise
    // wait for a user. The box count below starts with this responder.
    velkast::testing::DialogResponder responder(L"");
    ASSERT_EQ(ClickRow(L"(Name)"), kEditorText);
    // A name that starts with a digit is refused.
    properties.lblText.SetText(L"1Circle");
    Key(properties.lblText.hWnd(), VK_RETURN);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Inavlid NAME property value!");
    EXPECT_EQ(Held(formSet, L"(Name)"), L"CCircle") << "nothing written";
    EXPECT_EQ(properties.ShownEditor(), kEditorText) << "the editor stays open";
}

TEST_F(PropertyEditors, AListWritesTheNumberOfItsEntryAndAUserPropertyItsWholeText)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    PropertySet formSet = FormSet(form);
    ShowObject(formSet, form);
    ASSERT_EQ(ClickRow(L"ScrollBars"), kEditorList);
    Choose(EntryOf(L"3 - Both bars"));
    // From "3 - Both bars" the number 3 is written and the description dropped.
    EXPECT_EQ(Number(formSet, L"ScrollBars"), 3);
    EXPECT_EQ(properties.ShownEditor(), kEditorHidden);

    PropertySet label = ControlNamed(form, L"lblRadius");
    // Starts the label at False, so that choosing True is a visible change.
    label.SetPropertyValue(L"Enabled", L"0", true);
    ShowObject(label, form);
    ASSERT_EQ(ClickRow(L"Enabled"), kEditorList);
    EXPECT_EQ(properties.lblCombo.Text(), L"0 - False");
    if (getenv("VELKAST_SCENE_SECONDS")) {
        // For a look: the label selected on its form, its list open.
        SendMessageW(properties.lblCombo.hWnd(), CB_SHOWDROPDOWN, TRUE, 0);
        velkast::testing::HoldSceneOnScreen();
        // Closed again, so that Choose meets the list in the same state with or without the pause.
        SendMessageW(properties.lblCombo.hWnd(), CB_SHOWDROPDOWN, FALSE, 0);
    }
    Choose(EntryOf(L"-1 - True"));
    EXPECT_EQ(Number(label, L"Enabled"), -1);

    // The add-in makes "Author" a list (event 34) and fills it by name (35).
    addIn->answers[34] = Variant(L"518");
    addIn->reactions[35] = [](const RecordedEvent& event) {
        // In event 35 object 1 is the list, reached by name as an add-in would reach it, and
        // object 2 is the object whose property is edited. The reaction empties the list and adds
        // two entries.
        shell::CallMember(event.objects[1], L"Clear");
        for (const wchar_t* entry : {L"0 - False", L"-1 - True"})
            shell::CallMember(event.objects[1], L"AddItem", {Variant(entry)});
    };
    ShowObject(formSet, form);
    ASSERT_EQ(ClickRow(L"Author"), kEditorList);
    const auto filled = addIn->EventsWithId(35);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].texts[0], L"Author");
    EXPECT_EQ(filled[0].objects[2], formSet.Object());
    // The two entries of the add-in plus the held value "nobody" make three. Without the extra
    // entry the list could not show the present value.
    ASSERT_EQ(properties.lblCombo.ListCount(), 3) << "the value missing from the list is added";
    EXPECT_EQ(properties.lblCombo.Text(), L"nobody");
    Choose(EntryOf(L"-1 - True"));
    // For a user property the number is not split off: the entry is stored as it stands, unlike
    // "ScrollBars" and "Enabled" above.
    EXPECT_EQ(Held(formSet, L"Author"), L"-1 - True");

    // Kept after its window is gone, the list answers RPC_E_DISCONNECTED.
    properties.Unload();
    // The recorded event still holds the list object after the window is unloaded, so this call
    // reaches the object and gets an error code back.
    velkast::com::DispatchDriver list(filled[0].objects[1]);
    Variant count;
    EXPECT_EQ(list.Get(L"ListCount", count), RPC_E_DISCONNECTED);
    properties.Load();
}

TEST_F(PropertyEditors, WithoutAnAddInAUserPropertyGetsTheTextBox)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    // Taken away before the object is shown: with nobody to answer which type "Author" has, the
    // window falls back to plain text.
    shell::SetCurrentAddIn(nullptr);
    ShowObject(FormSet(form), form);
    EXPECT_EQ(ClickRow(L"Author"), kEditorText);
    EXPECT_EQ(properties.lblText.Text(), L"nobody");
}

TEST_F(PropertyEditors, ColourPictureAndFontComeFromTheCommonDialogs)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    PropertySet formSet = FormSet(form);
    formSet.SetPropertyValue(L"BackColor", std::to_wstring(RGB(0x12, 0x34, 0x56)), true);
    ShowObject(formSet, form);
    const fs::path picture = folder / L"dot.bmp";
    // The file has to exist before the responder hands its path to the picture dialog.
    WriteBitmapFile(picture);
    {
        velkast::testing::DialogResponder responder(picture.wstring());
        ASSERT_EQ(ClickRow(L"BackColor"), kEditorSelect);
        // The dialog is confirmed with the colour it opened on, 0x12 + 0x34 * 256 + 0x56 * 65536 =
        // 5649426, so the value alone cannot show that a write took place. The flag is cleared
        // here and checked after the click, since setting the colour above may have set it
        // already.
        DesignSurface(form.fc.Dispatch()).Put(L"Dirty", Variant(false));
        properties.cmdSelect.Click();
        EXPECT_EQ(responder.OtherDialogTitles().size(), 1u);
        EXPECT_TRUE(Dirty(form)) << "the chosen colour was written";
        EXPECT_EQ(Held(formSet, L"BackColor"), std::to_wstring(RGB(0x12, 0x34, 0x56)))
            << "the dialog opened on the colour";

        ASSERT_EQ(ClickRow(L"Picture"), kEditorSelectAndDelete);
        properties.cmdSelect.Click();
        ASSERT_EQ(responder.FileDialogTitles().size(), 1u);
        EXPECT_EQ(responder.FileDialogTitles()[0], L"Select a picture...");
        EXPECT_NE(Held(formSet, L"Picture"), L"(none)");

        // Holding a reference keeps the old font alive, so its address cannot be reused by the new
        // one and comparing the two pointers is meaningful.
        const velkast::com::ComPtr<IDispatch> before =
            shell::ObjectRef(shell::GetMember(formSet.Object(), L"Font", {Variant(L"Font")}));
        ASSERT_EQ(ClickRow(L"Font"), kEditorSelect);
        properties.cmdSelect.Click();
        // The responder counts over its whole life: the colour dialog was the first and the font
        // dialog is the second. The picture dialog is counted separately, as a file dialog.
        EXPECT_EQ(responder.OtherDialogTitles().size(), 2u);
        const velkast::com::ComPtr<IDispatch> after =
            shell::ObjectRef(shell::GetMember(formSet.Object(), L"Font", {Variant(L"Font")}));
        EXPECT_NE(after.Get(), before.Get()) << "the chosen font replaces the font object";
    }
    ShowObject(formSet, form);
    ASSERT_EQ(ClickRow(L"Picture"), kEditorSelectAndDelete);
    properties.cmdDelete.Click();
    EXPECT_EQ(Held(formSet, L"Picture"), L"(none)");
    ShowObject(formSet, form);
    ASSERT_EQ(ClickRow(L"Picture"), kEditorSelectAndDelete);
    EXPECT_EQ(properties.Grid().GetCurrentValue(), L"(none)");
    // Cleared again because the first deletion changed the form; if the flag is set afterwards,
    // the second one wrote something.
    DesignSurface(form.fc.Dispatch()).Put(L"Dirty", Variant(false));
    properties.cmdDelete.Click();
    EXPECT_FALSE(Dirty(form)) << "deleting no picture writes nothing";
}

TEST_F(PropertyEditors, EventHandlersAreCreatedOpenedAndRemovedThroughTheAddIn)
{
    MakeProject();
    frmDocForm& form = OpenForm(L"CCircle.form");
    PropertySet label = ControlNamed(form, L"lblRadius");
    ShowObject(label, form);
    properties.tTab.SetSelectedItem(2);
    WaitForRebuild();
    // The name is taken from the first row instead of being fixed, and copied because the grid is
    // rebuilt later in the test.
    const std::wstring event = properties.Grid().GetName(1);

    {
        velkast::testing::DialogResponder responder(L"");
        ASSERT_EQ(ClickRow(event), kEditorSelectAndDelete);
        // Nothing has been prepared for event 64 yet. The unanswered request leads to the message
        // box, and the control keeps an empty handler name.
        properties.cmdSelect.Click();
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text,
                  L"Can not communicate with builder DLL!. Reinstall Builder DLL for this project!");
        EXPECT_EQ(shell::TextOf(shell::CallMember(label.Object(), L"GetEventText", {Variant(event)})), L"");
    }

    // The answer is a whole signature. The control stores its bare name: the leading blank goes,
    // and so does everything from the blank before the parenthesis, leaving "Draw".
    addIn->answers[64] = Variant(L" Draw (int x)");
    ASSERT_EQ(ClickRow(event), kEditorSelectAndDelete);
    properties.cmdSelect.Click();
    const auto created = addIn->EventsWithId(64);
    // The failed attempt above was recorded too, so the successful request is the second entry,
    // index 1.
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1].texts[0], event);
    EXPECT_NE(created[1].objects[1], nullptr) << "the form's class object";
    EXPECT_EQ(created[1].objects[2], label.Object());
    EXPECT_EQ(shell::TextOf(shell::CallMember(label.Object(), L"GetEventText", {Variant(event)})), L"Draw");
    EXPECT_NE(Documents().FindDocument(source.wstring()), nullptr) << "the handler's code is opened";

    addIn->answers[65] = Variant(true);
    // The grid is allowed to settle after the handler was created, before the same row is clicked
    // again.
    WaitForRebuild();
    ASSERT_EQ(ClickRow(event), kEditorSelectAndDelete);
    properties.cmdDelete.Click();
    const auto removed = addIn->EventsWithId(65);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].texts[1], event);
    // The add-in is told the stored handler name as well as the event, so the name must still be
    // there when event 65 is raised. It is empty only afterwards.
    EXPECT_EQ(removed[0].texts[2], L"Draw");
    EXPECT_EQ(shell::TextOf(shell::CallMember(label.Object(), L"GetEventText", {Variant(event)})), L"");
}

TEST_F(PropertyEditors, TypedKeysOpenTheEditorsAndJumpInTheList)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    PropertySet formSet = FormSet(form);
    ShowObject(formSet, form);
    // Clicking the name selects the row without opening an editor, so the keys below go to
    // txtFocus and the window decides what they open.
    ClickRow(L"ScrollBars", true);
    Char(properties.txtFocus.hWnd(), L'V');
    // The letter is matched against the words behind the number, since the entry itself begins
    // with "2".
    EXPECT_EQ(Number(formSet, L"ScrollBars"), 2) << "V chooses \"2 - Vert. bar\" and writes it";

    ShowObject(formSet, form);
    ClickRow(L"ScrollBars", true);
    Char(properties.txtFocus.hWnd(), L'4');
    // The list opens for the key, but no entry fits it, so the entry of the held value stays
    // chosen and nothing is written.
    EXPECT_EQ(properties.lblCombo.Text(), L"2 - Vert. bar") << "4 chooses nothing";
    EXPECT_EQ(Number(formSet, L"ScrollBars"), 2);

    // F4 opens the list of a list row; the keypad types into a text row.
    Key(properties.lblCombo.hWnd(), VK_ESCAPE);
    EXPECT_EQ(properties.ShownEditor(), kEditorHidden);
    ClickRow(L"ScrollBars", true);
    Key(properties.txtFocus.hWnd(), VK_F4);
    EXPECT_EQ(properties.ShownEditor(), kEditorList);
    // The focus moves into the list, which is why the following Escape is sent to the list and not
    // to txtFocus.
    EXPECT_EQ(GetFocus(), properties.lblCombo.hWnd());
    Key(properties.lblCombo.hWnd(), VK_ESCAPE);
    ClickRow(L"LineWidth", true);
    // The keypad key arrives as a key code, not as a character; it has to open the text box and
    // leave "7" as its whole text, replacing the old value.
    Key(properties.txtFocus.hWnd(), VK_NUMPAD7);
    EXPECT_EQ(properties.ShownEditor(), kEditorText);
    EXPECT_EQ(properties.lblText.Text(), L"7");
    Key(properties.lblText.hWnd(), VK_ESCAPE);
    EXPECT_EQ(properties.ShownEditor(), kEditorHidden);
    EXPECT_NE(Number(formSet, L"LineWidth"), 7) << "Escape writes nothing";

    // Down moves the selection.
    const long row = properties.Grid().GetSelectedRow();
    // With the editor closed by Escape the grid handles the arrow key again and goes from the
    // "LineWidth" row to the one below.
    Key(properties.txtFocus.hWnd(), VK_DOWN);
    EXPECT_EQ(properties.Grid().GetSelectedRow(), row + 1);
}
