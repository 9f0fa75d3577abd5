// The code window with the real editor: its caption, loading and saving,
// boxes, the reload check, the focus timer, the editor's events to the
// add-in, the close question, the Edit menu's states and the Goto dialog.
#include "DocumentsFixture.h"

#include "clsDocuments.h"
#include "frmGoto.h"

#include "LateBound.h"
#include "MenuItemState.h"

#include "Application.h"
#include "DialogResponder.h"
#include "VariantText.h"

#include <chrono>
#include <fstream>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
using velkast::testing::DialogResponder;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// Adds the Edit menu's helpers to the shared fixture, from which the main window, the sample files
// and the recording add-in come.
class CodeWindow : public DocumentsTest {
protected:
    static bool Grayed(const forms::Menu& item) { return velkast::shell::testing::Grayed(item); }
    // The Edit menu as it drops down.
    void DropEditMenu()
    {
        // This is the message Windows sends just before a popup opens, so the item states are
        // worked out without entering the modal menu loop. The 1 in lParam is the popup's position
        // in the menu bar; its zero high word says that it is not the window menu.
        SendMessageW(main.hWnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(main.mnuEdit.SubMenu()), 1);
        forms::DoEvents();
    }
};

}

TEST_F(CodeWindow, TypingMarksTheCaptionOnceAndTheStatusBarShowsTheCaret)
{
    frmDocument& code = Open(source);
    EXPECT_EQ(code.Caption(), L"shapes.cpp");
    Type(code, L"a");
    EXPECT_EQ(code.Caption(), L"shapes.cpp *");
    Type(code, L"bc");
    EXPECT_EQ(code.Caption(), L"shapes.cpp *");
    // Three characters typed from column 1 leave the caret in column 4.
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Line 1 Col 4");
    // The end column is exclusive: columns 1 to 3 hold two characters, and the caret stands at the
    // end, in column 3.
    code.Editor().SetSelection(1, 1, 1, 3, true);
    forms::DoEvents();
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Line 1 Col 3 selection length 2 chars");
    EXPECT_EQ(main.mnuWindowEl(0).Caption(), L"&1 shapes.cpp *") << "the Window menu follows";
}

TEST_F(CodeWindow, AMissingFileAnsweredYesOpensEmptyAndIsCreatedWhenSaved)
{
    const fs::path made = folder / "made.cpp";
    {
        // The answer No must leave no window behind. The block ends this responder before the next
        // one, which takes the other answer, is set up.
        DialogResponder responder(L"", IDNO);
        Documents().OpenExternalFile(made.wstring());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].title, std::wstring(kTitle) + L" - File Doesn't Exist");
        EXPECT_EQ(responder.Boxes()[0].text,
                  L"File '" + made.wstring() + L"' does not exist. Do you want to create new file?");
    }
    EXPECT_TRUE(main.Children().empty());
    DialogResponder responder(L"");
    frmDocument& code = Open(made);
    EXPECT_EQ(code.Caption(), L"made.cpp");
    EXPECT_EQ(code.Editor().LineCount(), 1);
    // Opening only prepares an empty text; the file appears on disk with the first save, not
    // before.
    EXPECT_FALSE(fs::exists(made));
    Type(code, L"int made;");
    EXPECT_TRUE(code.SaveFile());
    // The editor ends the last line with CR LF on saving, although only the text itself was typed.
    EXPECT_EQ(FileText(made), "int made;\r\n");
    EXPECT_EQ(code.Caption(), L"made.cpp");
}

TEST_F(CodeWindow, SavingAnUnchangedTextWritesNothingAndSendsNoEvent)
{
    frmDocument& code = Open(source);
    // With backups on, a real write would also leave a .bak file, so its absence confirms what the
    // unchanged file time says.
    code.Editor().Put(L"CreateBackup", Variant(true));
    const auto written = fs::last_write_time(source);
    EXPECT_TRUE(code.SaveFile());
    EXPECT_EQ(fs::last_write_time(source), written);
    EXPECT_FALSE(fs::exists(folder / "shapes.cpp.bak"));
    EXPECT_TRUE(addIn->EventsWithId(19).empty());
}

TEST_F(CodeWindow, TheEditorsLoadAndSaveReachTheAddInAsEventsEighteenAndNineteen)
{
    frmDocument& code = Open(source);
    const std::vector<RecordedEvent> loaded = addIn->EventsWithId(18);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].texts[0], source.wstring());
    // Compares interface pointers: the event has to carry the very editor object of this window,
    // not just one for the same file.
    EXPECT_EQ(loaded[0].objects[1], code.tBox.Dispatch());
    EXPECT_EQ(loaded[0].texts[2], L"");
    // Without an edit SaveFile would succeed without writing, and no event 19 would follow.
    Type(code, L"// ");
    ASSERT_TRUE(code.SaveFile());
    const std::vector<RecordedEvent> saved = addIn->EventsWithId(19);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].texts[0], source.wstring());
    EXPECT_EQ(saved[0].objects[1], code.tBox.Dispatch());
    EXPECT_TRUE(code.FileSynchronized);
    // A result of 0 from rfind with start 0 means "begins with". The file starts with "// The
    // members", so the typed "// " gives "// // The members".
    EXPECT_EQ(FileText(source).rfind("// // The members", 0), 0u);
}

TEST_F(CodeWindow, AReadOnlyFileSaysSoOnOpeningAndOnSavingAndIsNotWritten)
{
    // The attribute is set before opening because the first box belongs to the load.
    MakeReadOnly(source);
    const std::string before = FileText(source);
    DialogResponder responder(L"");
    frmDocument& code = Open(source);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, std::wstring(kTitle) + L" - Read Only File");
    EXPECT_EQ(responder.Boxes()[0].text,
              L"File '" + source.wstring() + L"' is marked as read only. You can not save changes to this file");
    Type(code, L"x");
    EXPECT_FALSE(code.SaveFile());
    // The responder lives through the whole test and its boxes add up: index 0 is from opening,
    // index 1 from saving.
    ASSERT_EQ(responder.Boxes().size(), 2u);
    EXPECT_EQ(responder.Boxes()[1].title, std::wstring(kTitle) + L" - Read Only File");
    EXPECT_EQ(FileText(source), before);
    EXPECT_TRUE(addIn->EventsWithId(19).empty());
}

TEST_F(CodeWindow, AFailedSaveReportedByTheEditorChangesNeitherNameNorStateAndSendsNoEvent)
{
    frmDocument& code = Open(source);
    // The edit makes the text dirty, so the star in the caption and the unsynchronized state are
    // there to be kept when the save fails.
    Type(code, L"x");
    // Another program holds the file open without sharing it.
    const HANDLE holder = CreateFileW(source.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // The editor itself, as an add-in would call it: it reports the failed save too.
    EXPECT_FALSE(shell::FlagOf(code.Editor().Call(L"Save")));
    // A handle with share mode 0 keeps others from reading the file too, so it is closed before
    // the checks below and before the fixture clears up.
    CloseHandle(holder);
    EXPECT_TRUE(addIn->EventsWithId(19).empty());
    EXPECT_EQ(code.m_FileName, source.wstring());
    EXPECT_EQ(code.Caption(), L"shapes.cpp *");
    EXPECT_FALSE(code.FileSynchronized);
    {
        // A wrongly asked reload question would be recorded here and answered No, so it could
        // neither stop the test nor replace the text.
        DialogResponder responder(L"", IDNO);
        code.NewerDocumentExist();
        EXPECT_TRUE(responder.Boxes().empty()) << "the file's time is still the one loaded";
    }
}

TEST_F(CodeWindow, AFileChangedOnDiskAsksOnceWhenTheWindowIsActivated)
{
    frmDocument& code = Open(source);
    // The temporary stream closes at the end of the statement, before the time is set below.
    // Binary mode keeps CR LF as written instead of turning it into CR CR LF.
    std::ofstream(source, std::ios::binary) << "// changed by another program\r\n";
    // Two minutes ahead is clearly newer than the loaded time, even when the load and this write
    // fall within one tick of the file clock.
    fs::last_write_time(source, fs::last_write_time(source) + std::chrono::minutes(2));
    {
        DialogResponder responder(L"", IDNO);
        // Sent rather than posted, so the check has run and its box is recorded when the call
        // returns.
        SendMessageW(code.hWnd(), WM_NCACTIVATE, TRUE, 0);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].title, kTitle);
        // Only the start of the text is compared, since the file times that follow differ from run
        // to run.
        EXPECT_EQ(responder.Boxes()[0].text.rfind(source.wstring() + L"\r\n\r\nFile was modified outside the editor. "
                                                                     L"Reload it? (saved=",
                                                  0),
                  0u);
        SendMessageW(code.hWnd(), WM_NCACTIVATE, TRUE, 0);
        EXPECT_EQ(responder.Boxes().size(), 1u) << "no second question for the same change";
    }
    EXPECT_EQ(code.Editor().Line(1), L"// The members of the sample project's shapes.");

    // A No holds only for the file time it was asked about. A still newer time counts as another
    // change and brings the question back.
    fs::last_write_time(source, fs::last_write_time(source) + std::chrono::minutes(2));
    DialogResponder responder(L"");
    SendMessageW(code.hWnd(), WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(code.Editor().Line(1), L"// changed by another program");
}

TEST_F(CodeWindow, TwoGotoLinesWithinTheTimersDelayEndOnTheSecond)
{
    frmDocument& code = Open(source);
    Wait(100);
    code.GotoLine(5);
    code.GotoLine(22);
    // No messages are pumped between the calls and this check, so the timer cannot have fired yet.
    EXPECT_EQ(code.LineNum(), 1) << "the caret moves when the timer fires";
    Wait(200);
    EXPECT_EQ(code.LineNum(), 22);
}

TEST_F(CodeWindow, TheCloseQuestionsThreeAnswers)
{
    const std::string before = FileText(source);
    struct Case { int answer; bool closed; bool written; };
    // Yes comes last because it rewrites the file: each round compares with the text read before
    // the loop, so a write in an earlier round would spoil the later ones.
    for (const Case c : {Case{IDCANCEL, false, false}, Case{IDNO, true, false}, Case{IDYES, true, true}}) {
        frmDocument& code = Open(source);
        Type(code, L"// ");
        DialogResponder responder(L"", c.answer);
        code.Unload(forms::vbFormControlMenu);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Save changes to " + source.wstring() + L" ?");
        EXPECT_EQ(responder.Boxes()[0].title, kTitle);
        EXPECT_EQ(code.Loaded(), !c.closed) << c.answer;
        EXPECT_EQ(FileText(source) != before, c.written) << c.answer;
        // Cancel leaves the window open with its edit. It is discarded here so that the next round
        // opens the file afresh and types into an unchanged text.
        if (code.Loaded()) {
            DialogResponder discard(L"", IDNO);
            code.Unload();
        }
    }
}

TEST_F(CodeWindow, YesToTheCloseQuestionKeepsTheWindowWhenTheSaveFails)
{
    frmDocument& code = Open(source);
    Type(code, L"// ");
    // Set only after opening and typing, so the load shows no box and the two recorded boxes are
    // the close question and the failed save.
    MakeReadOnly(source);
    {
        DialogResponder responder(L"");
        code.Unload(forms::vbFormControlMenu);
        ASSERT_EQ(responder.Boxes().size(), 2u);
        EXPECT_EQ(responder.Boxes()[1].title, std::wstring(kTitle) + L" - Read Only File");
    }
    EXPECT_TRUE(code.Loaded()) << "the edits are not lost";
    EXPECT_TRUE(code.Editor().Dirty());
}

TEST_F(CodeWindow, TheEditMenuFollowsTheSelectionBookmarksAndTheLastSearch)
{
    // Nothing is selected, bookmarked or searched for yet, so the items that depend on one of
    // these start out grey.
    frmDocument& code = Open(source);
    DropEditMenu();
    for (forms::Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuEditDelete, &main.mnuEditFindNext,
                              &main.mnuEditDuplicate, &main.mnuEditZoom, &main.mnuBookNext, &main.mnuBookPrev,
                              &main.mnuBookClear, &main.mnuEditComment, &main.mnuEditUncomment})
        EXPECT_TRUE(Grayed(*item)) << item->Name();
    for (forms::Menu* item : {&main.mnuEditSelectAll, &main.mnuEditFind, &main.mnuEditReplace, &main.mnuEditGoto})
        EXPECT_FALSE(Grayed(*item));

    // Meets both conditions for commenting: the selection starts in column 1 and spans lines. The
    // bookmark and the search text then enable their own items.
    code.Editor().SetSelection(4, 1, 6, 1, true);
    code.ExecuteMenuCommand(L"mnuBookToggle");
    code.SetLastFind(L"Draw");
    // The states are worked out as the menu drops, so it has to drop again after each change
    // before they are read.
    DropEditMenu();
    for (forms::Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuEditDelete, &main.mnuEditFindNext,
                              &main.mnuBookNext, &main.mnuBookPrev, &main.mnuBookClear, &main.mnuEditComment,
                              &main.mnuEditUncomment})
        EXPECT_FALSE(Grayed(*item));
    EXPECT_TRUE(Grayed(main.mnuEditZoom));

    // From here one condition is broken at a time: first the start column, then the span of lines.
    code.Editor().SetSelection(4, 2, 6, 1, true);
    DropEditMenu();
    EXPECT_TRUE(Grayed(main.mnuEditComment)) << "the selection must start in column 1";
    code.Editor().SetSelection(4, 1, 4, 5, true);
    DropEditMenu();
    EXPECT_TRUE(Grayed(main.mnuEditComment)) << "the selection must span lines";
}

TEST_F(CodeWindow, CommentAndUncommentTheSelectedLines)
{
    frmDocument& code = Open(source);
    code.Editor().SetSelection(4, 1, 6, 1, true);
    code.ExecuteMenuCommand(L"mnuEditComment");
    EXPECT_EQ(code.Editor().Line(4), L"//CShape::CShape()");
    EXPECT_EQ(code.Editor().Line(5), L"//{");
    EXPECT_EQ(code.Editor().Line(6), L"}");
    // Set again so that both commands work on the same range, wherever the first one left the
    // selection.
    code.Editor().SetSelection(4, 1, 6, 1, true);
    code.ExecuteMenuCommand(L"mnuEditUncomment");
    EXPECT_EQ(code.Editor().Line(4), L"CShape::CShape()");
    EXPECT_EQ(code.Editor().Line(5), L"{");
}

TEST_F(CodeWindow, TheGotoDialogTakesOnlyANumber)
{
    frmGoto dialog;
    // Load creates the dialog without showing it, so the button handlers can be called directly.
    dialog.Load();
    EXPECT_EQ(dialog.Caption(), L"Goto line");
    EXPECT_EQ(dialog.lblLine.Caption(), L"Line number:");
    // Text that is not a number keeps the dialog loaded and the result false, so the user can
    // correct it; a number sets m_Line and unloads it.
    dialog.txtLineNum.SetText(L"twelve");
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.result);
    EXPECT_TRUE(dialog.Loaded());
    dialog.txtLineNum.SetText(L"12");
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.result);
    EXPECT_EQ(dialog.m_Line, 12);
    EXPECT_FALSE(dialog.Loaded());

    frmGoto closed;
    closed.Show();
    SendMessageW(closed.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(closed.Loaded()) << "closing from the window menu only hides it";
    EXPECT_FALSE(closed.Visible());
    EXPECT_FALSE(closed.result);
    // Closing only hid the dialog, which lets a caller still read the result; unloading it is left
    // to the caller, here the test.
    closed.Unload();
}
