// The find and replace dialog on the real editor of a real code window,
// opened through the code window's Edit commands and driven by messages to
// its controls, as a user's clicks and keys would.
#include "DocumentsFixture.h"

#include "clsDocuments.h"
#include "frmSearch.h"

#include "ShellHandOff.h"

#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <fstream>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::testing::DialogResponder;
using velkast::workspace::frmSearch;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// Fixture with one search dialog that the test owns. The code windows' Edit commands reach this
// same dialog, so a test opens it through them and then works its controls.
class SearchDialog : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // The histories are stored in these two sections and read by Load. They must be gone
        // before the dialog is made, or entries of an earlier test would appear in its boxes.
        for (const wchar_t* section : {L"FindDlg", L"ReplaceDlg"})
            forms::DeleteSetting(kTitle, section);
        // Only Beep is exchanged here. The counter captures this fixture, so TearDown puts the
        // saved function back before the fixture ends.
        savedBeep = shell::ShellHandOffs().Beep;
        shell::ShellHandOffs().Beep = [this] { ++beeps; };
        search = std::make_unique<frmSearch>();
        search->Load();
    }
    void TearDown() override
    {
        // The dialog is unloaded and destroyed while the main window and the documents of the base
        // fixture still exist.
        search->Unload();
        search.reset();
        shell::ShellHandOffs().Beep = savedBeep;
        DocumentsTest::TearDown();
    }

    // A code window on a file of the given text, the caret at its start.
    frmDocument& OpenText(const char* text)
    {
        const fs::path file = folder / "find.cpp";
        // Binary mode keeps the line breaks just as the test wrote them. The file name is the same
        // for each call, so a second call overwrites the first file.
        std::ofstream(file, std::ios::binary) << text;
        frmDocument& code = Open(file);
        Select(code, 1, 1, 1, 1);
        return code;
    }
    static void Select(frmDocument& code, long startLine, long startColumn, long endLine, long endColumn)
    {
        code.Editor().SetSelection(startLine, startColumn, endLine, endColumn, true);
        // Lets the messages caused by the new caret position run now. Otherwise they could arrive
        // after a search and change the status text a test is about to read.
        forms::DoEvents();
    }
    static SelectionRange Selection(frmDocument& code) { return code.Editor().GetSelectionRange(); }
    static std::wstring Text(frmDocument& code)
    {
        // Lines are read from 1, and a bar follows each of them, so the expected strings show
        // where the lines end.
        std::wstring text;
        EditorControl editor = code.Editor();
        for (long line = 1; line <= editor.LineCount(); ++line)
            text += editor.Line(line) + L"|";
        return text;
    }

    static void Click(forms::Control& control)
    {
        // Goes through the button's own window procedure, so it also reaches buttons of a hidden
        // dialog. One test uses that to press Replace All again.
        SendMessageW(control.hWnd(), BM_CLICK, 0, 0);
        forms::DoEvents();
    }
    static void Type(forms::ComboBox& combo, const std::wstring& text)
    {
        // The characters must go to the edit field, which is the first child window of the combo
        // box. Sent as keys, they raise the change notices that typing does.
        const HWND edit = GetWindow(combo.hWnd(), GW_CHILD);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        for (wchar_t c : text)
            SendMessageW(edit, WM_CHAR, c, 1);
        forms::DoEvents();
    }
    void Find(const std::wstring& text)
    {
        // Sets the text in one go, unlike Type, and then presses the real button. The search thus
        // starts from the current selection, and repeated calls walk through the file.
        search->cmbSearch.SetText(text);
        Click(search->cmdFind);
    }
    std::wstring Status() { return main.sbStatusBar.SimpleText(); }
    static std::vector<std::wstring> Entries(forms::ComboBox& combo)
    {
        std::vector<std::wstring> entries;
        // Entries of a combo box count from 0, and the newest is first.
        for (long i = 0; i < combo.ListCount(); ++i)
            entries.push_back(combo.List(i));
        return entries;
    }
    bool FocusInSearchBox() const
    {
        const HWND focus = GetFocus();
        // The focus normally sits in the edit field inside the combo box, so the box itself and
        // its children both count.
        return focus && (focus == search->cmbSearch.hWnd() || IsChild(search->cmbSearch.hWnd(), focus));
    }

    std::unique_ptr<frmSearch> search;
    // Beeps since SetUp. The count is not reset, so later expectations in a test include the
    // earlier ones.
    int beeps = 0;
    std::function<void()> savedBeep;
};

constexpr char kAnimals[] = "alpha beta\r\nBeta betamax\r\nbeta end\r\n";

}

TEST_F(SearchDialog, FindsDownAndUpByWholeWordAndCaseInTheEditor)
{
    frmDocument& code = OpenText(kAnimals);
    code.ExecuteMenuCommand(L"mnuEditFind");
    ASSERT_TRUE(search->Visible());
    EXPECT_EQ(search->Caption(), L"Search");
    EXPECT_FALSE(search->cmdReplace.Visible());
    EXPECT_FALSE(search->cmbReplace.Visible());
    EXPECT_TRUE(search->rbDirection[0].Value()) << "down at first";

    // By default case is ignored and parts of words count, so Beta and betamax are among the four
    // hits.
    const struct { long line, column; } down[] = {{1, 7}, {2, 1}, {2, 6}, {3, 1}};
    for (const auto& match : down) {
        Find(L"beta");
        EXPECT_EQ(Selection(code).startLine, match.line);
        EXPECT_EQ(Selection(code).startOffset, match.column);
        // Columns count from 1 and the end is the column after the match: beta at 7 ends at 11.
        EXPECT_EQ(Selection(code).endOffset, match.column + 4);
        EXPECT_EQ(Status(), L"String found") << "the caret's own status text is overwritten";
    }
    // The fifth search starts behind the last match and does not begin again at the top: it beeps
    // and reports the end.
    Find(L"beta");
    EXPECT_EQ(Status(), L"No more matches found");
    EXPECT_EQ(beeps, 1);

    // Whole words of that case only: Beta and betamax are passed over.
    Click(search->cbFindWhat[0]);
    Click(search->cbFindWhat[1]);
    Select(code, 1, 1, 1, 1);
    Find(L"beta");
    EXPECT_EQ(Selection(code).startLine, 1);
    Find(L"beta");
    EXPECT_EQ(Selection(code).startLine, 3);
    // Turns whole words off again, while the case rule at index 1 stays on for the upward search.
    Click(search->cbFindWhat[0]);

    // Upwards from the start of line 3: the case rule picks betamax, not Beta.
    Click(search->rbDirection[1]);
    EXPECT_TRUE(search->rbDirection[1].Value());
    EXPECT_FALSE(search->rbDirection[0].Value());
    Select(code, 3, 1, 3, 1);
    Find(L"beta");
    EXPECT_EQ(Selection(code).startLine, 2);
    EXPECT_EQ(Selection(code).startOffset, 6);
    Click(search->cbFindWhat[1]);
    Select(code, 3, 1, 3, 1);
    Find(L"beta");
    EXPECT_EQ(Selection(code).startOffset, 1) << "any case finds Beta first on the line";

    // The direction stays chosen when the dialog is opened again, and Find
    // Next repeats the search without the dialog.
    Click(search->cmdCancel);
    EXPECT_FALSE(search->Visible());
    // Cancel gives the focus back to the editor, so the user can go on typing there.
    EXPECT_EQ(GetFocus(), code.tBox.Window());
    code.ExecuteMenuCommand(L"mnuEditReplace");
    EXPECT_TRUE(search->rbDirection[1].Value());
    Click(search->rbDirection[0]);
    Click(search->cmdCancel);
    Select(code, 1, 1, 1, 1);
    // Find Next works with the hidden dialog: it uses the text left in the box, beta, and the
    // direction chosen last, and lands on column 7.
    code.ExecuteMenuCommand(L"mnuEditFindNext");
    EXPECT_FALSE(search->Visible());
    EXPECT_EQ(Selection(code).startOffset, 7);
    EXPECT_EQ(Status(), L"String found");
}

TEST_F(SearchDialog, FindNextWithAnEmptyBoxBeepsAndShowsTheDialog)
{
    frmDocument& code = OpenText(kAnimals);
    ASSERT_FALSE(search->Visible());
    code.ExecuteMenuCommand(L"mnuEditFindNext");
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(search->Visible());
    EXPECT_TRUE(FocusInSearchBox());
    EXPECT_EQ(Selection(code).startOffset, 1) << "nothing was searched";
    // The direct call follows the same rule: with an empty box it returns false and beeps a second
    // time.
    EXPECT_FALSE(search->FindFirst(false));
    EXPECT_EQ(beeps, 2);
}

TEST_F(SearchDialog, TheSelectionProposesTheSearchTextAndWhereToReplace)
{
    // The tab on the third line occupies one column, so baz runs from column 2 to 5 there.
    frmDocument& code = OpenText("foo\r\nbar\r\n\tbaz qux\r\nend\r\n");
    code.ExecuteMenuCommand(L"mnuEditReplace");
    EXPECT_EQ(search->Caption(), L"Search and replace");
    EXPECT_TRUE(search->cmbReplace.Visible());
    EXPECT_TRUE(search->fraReplace.Visible());
    // Index 1 stands for the whole file and index 0 for the selection, which cannot be chosen
    // while nothing is selected.
    EXPECT_TRUE(search->rbReplaceIn[1].Value()) << "no selection: the whole file";
    EXPECT_FALSE(search->rbReplaceIn[0].Enabled());
    EXPECT_TRUE(search->cmdReplace.Enabled());
    EXPECT_EQ(search->cmbSearch.Text(), L"");

    Select(code, 3, 2, 3, 5);
    code.ExecuteMenuCommand(L"mnuEditReplace");
    EXPECT_EQ(search->cmbSearch.Text(), L"baz");
    EXPECT_TRUE(search->rbReplaceIn[0].Enabled()) << "part of one line";
    // A selection within one line is taken as the text to find, so the whole file stays the place
    // to replace in.
    EXPECT_TRUE(search->rbReplaceIn[1].Value());
    EXPECT_TRUE(search->cmdReplace.Enabled());

    Select(code, 1, 1, 3, 4);
    code.ExecuteMenuCommand(L"mnuEditReplace");
    EXPECT_EQ(search->cmbSearch.Text(), L"foobarba") << "line breaks and the tab dropped";
    EXPECT_TRUE(search->rbReplaceIn[0].Value()) << "three lines";
    // Replacing one by one is not offered within a selection, only Replace All. The two clicks
    // below show that the button follows the choice both ways.
    EXPECT_FALSE(search->cmdReplace.Enabled());
    Click(search->rbReplaceIn[1]);
    EXPECT_TRUE(search->cmdReplace.Enabled());
    Click(search->rbReplaceIn[0]);
    EXPECT_FALSE(search->cmdReplace.Enabled());

    Select(code, 1, 1, 2, 4);
    code.ExecuteMenuCommand(L"mnuEditFind");
    EXPECT_EQ(search->cmbSearch.Text(), L"foobar");
    EXPECT_EQ(search->Caption(), L"Search");
}

TEST_F(SearchDialog, ReplaceOverwritesTheSelectionThenSearches)
{
    frmDocument& code = OpenText("one two one\r\n");
    Select(code, 1, 5, 1, 8);
    code.ExecuteMenuCommand(L"mnuEditReplace");
    EXPECT_EQ(search->cmbSearch.Text(), L"two");
    // The proposed text is typed over, so that the selected word and the text to find differ.
    Type(search->cmbSearch, L"one");
    Type(search->cmbReplace, L"1");
    Click(search->cmdReplace);
    EXPECT_EQ(Text(code), L"one 1 one|") << "the selection two was no match, yet it is replaced";
    // The search goes on behind the inserted 1. In "one 1 one" the next hit is the last word at
    // column 7, and the first one is passed over.
    EXPECT_EQ(Selection(code).startOffset, 7);
    EXPECT_EQ(Status(), L"String found");

    // Now the selection is a real match. It is replaced as well, but the search that follows finds
    // nothing, and this disables Replace.
    Click(search->cmdReplace);
    EXPECT_EQ(Text(code), L"one 1 1|");
    EXPECT_EQ(Status(), L"No more matches found");
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(search->cmdReplace.Enabled());
    Type(search->cmbReplace, L"2");
    EXPECT_TRUE(search->cmdReplace.Enabled()) << "a change in a box enables Replace again";
}

TEST_F(SearchDialog, ReplaceAllOverTheFileAndOverASelection)
{
    frmDocument& code = OpenText("cat dog\r\ncat\r\ndog cat\r\ncat\r\n");
    code.ExecuteMenuCommand(L"mnuEditReplace");
    Type(search->cmbSearch, L"cat");
    Type(search->cmbReplace, L"cow");
    {
        // Must exist before the click, because the message box stops the code until it is
        // answered. The block ends its life before the next box is expected.
        DialogResponder responder(L"", IDOK);
        Click(search->cmdReplaceAll);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"String replaced!");
        EXPECT_EQ(responder.Boxes()[0].title, kTitle);
    }
    // Replace All closes the dialog when it is done, so the next click goes to a hidden button.
    EXPECT_FALSE(search->Visible());
    EXPECT_EQ(Text(code), L"cow dog|cow|dog cow|cow||");
    {
        DialogResponder responder(L"", IDOK);
        Click(search->cmdReplaceAll);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"String replaced!") << "also with no match";
    }
    EXPECT_EQ(Text(code), L"cow dog|cow|dog cow|cow||");

    Select(code, 2, 1, 4, 1);
    code.ExecuteMenuCommand(L"mnuEditReplace");
    ASSERT_TRUE(search->rbReplaceIn[0].Value());
    Type(search->cmbSearch, L"cow");
    Type(search->cmbReplace, L"ox");
    {
        DialogResponder responder(L"", IDOK);
        Click(search->cmdReplaceAll);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Selection replaced!");
    }
    EXPECT_EQ(Text(code), L"cow dog|ox|dog ox|cow||") << "lines 2 and 3 only";
    Select(code, 2, 1, 3, 1);
    code.ExecuteMenuCommand(L"mnuEditReplace");
    Type(search->cmbSearch, L"horse");
    {
        DialogResponder responder(L"", IDOK);
        Click(search->cmdReplaceAll);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Selection replaced!") << "also with no match";
    }
    EXPECT_EQ(Text(code), L"cow dog|ox|dog ox|cow||");

    Type(search->cmbSearch, L"");
    // No responder is active here: a message box would hold up the test. An empty text only beeps
    // and leaves the dialog open.
    Click(search->cmdReplaceAll);
    EXPECT_EQ(beeps, 1) << "an empty search text replaces nothing";
    EXPECT_TRUE(search->Visible());
}

TEST_F(SearchDialog, HistoriesLastAcrossARestart)
{
    frmDocument& code = OpenText(kAnimals);
    code.ExecuteMenuCommand(L"mnuEditReplace");
    // ALPHA removes Alpha, as equal texts are compared without case, and goes to the front. The
    // Replace below moves beta ahead of it, which leaves beta and ALPHA.
    for (const wchar_t* text : {L"Alpha", L"beta", L"ALPHA"})
        Find(text);
    search->cmbSearch.SetText(L"beta");
    search->cmbReplace.SetText(L"gamma");
    Click(search->cmdReplace);
    EXPECT_EQ(Entries(search->cmbSearch), (std::vector<std::wstring>{L"beta", L"ALPHA"}));

    // A new dialog stands for a restart: its boxes can only be filled from the settings.
    search->Unload();
    search = std::make_unique<frmSearch>();
    search->Load();
    EXPECT_EQ(Entries(search->cmbSearch), (std::vector<std::wstring>{L"beta", L"ALPHA"}))
        << "an equal entry of another case was removed";
    EXPECT_EQ(Entries(search->cmbReplace), (std::vector<std::wstring>{L"gamma"}));

    // A stored history is read up to its twentieth entry.
    for (int i = 1; i <= 25; ++i)
        forms::SaveSetting(kTitle, L"FindDlg", L"History_" + std::to_wstring(i), L"text " + std::to_wstring(i));
    // The old dialog still holds beta and ALPHA when it goes, yet it does not write them over the
    // entries saved just above: text 1 comes back first.
    search->Unload();
    search = std::make_unique<frmSearch>();
    search->Load();
    const auto entries = Entries(search->cmbSearch);
    // Of the 25 stored entries, text 21 to text 25 are ignored.
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front(), L"text 1");
    EXPECT_EQ(entries.back(), L"text 20");
}

TEST_F(SearchDialog, AClosedTargetIsNeverReached)
{
    frmDocument& code = OpenText(kAnimals);
    code.ExecuteMenuCommand(L"mnuEditReplace");
    search->cmbSearch.SetText(L"beta");
    search->cmbReplace.SetText(L"gamma");
    {
        // No is the answer should a question come up while the windows close.
        DialogResponder responder(L"", IDNO);
        ASSERT_TRUE(Documents().UnloadAll());
    }
    forms::DoEvents();
    // The dialog drops its target when the code window closes, so the calls below meet null and
    // not a window that is gone.
    EXPECT_EQ(search->Target(), nullptr);
    EXPECT_EQ(search->TargetForm(), nullptr);
    EXPECT_FALSE(search->FindFirst(false));
    EXPECT_EQ(Status(), L"No more matches found");
    // There is nothing to compare after this click: it has to return without reaching the closed
    // editor. Replace All does the same, but still shows its box.
    Click(search->cmdReplace);
    {
        DialogResponder responder(L"", IDOK);
        Click(search->cmdReplaceAll);
        EXPECT_EQ(responder.Boxes().size(), 1u);
    }
    Click(search->cmdCancel);

    // Another window's editor is searched again.
    frmDocument& other = OpenText(kAnimals);
    other.ExecuteMenuCommand(L"mnuEditFind");
    // The box still holds beta from before, and the new window has no selection to propose
    // instead. The hit at column 7 shows that the search now runs in the new editor.
    Click(search->cmdFind);
    EXPECT_EQ(Selection(other).startOffset, 7);
    EXPECT_EQ(Status(), L"String found");
}

TEST_F(SearchDialog, ClosingOnlyHidesTheDialog)
{
    frmDocument& code = OpenText(kAnimals);
    code.ExecuteMenuCommand(L"mnuEditFind");
    // The same message that the close box in the title bar leads to. The dialog must outlive it,
    // because the code windows go on using this one instance.
    SendMessageW(search->hWnd(), WM_CLOSE, 0, 0);
    forms::DoEvents();
    EXPECT_FALSE(search->Visible());
    EXPECT_TRUE(search->Loaded());
    EXPECT_EQ(frmSearch::Instance(), search.get());
    code.ExecuteMenuCommand(L"mnuEditFind");
    EXPECT_TRUE(search->Visible());
    EXPECT_TRUE(FocusInSearchBox());
}
