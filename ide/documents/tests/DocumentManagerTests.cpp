// The document manager over real code windows, the real class tree with the
// sample project, and Scanrep's open-file dialog.
#include "DocumentsFixture.h"

#include "clsDocuments.h"
#include "clsForms.h"
#include "frmDocForm.h"

#include "LateBound.h"

#include "Application.h"
#include "DispatchDriver.h"
#include "DialogResponder.h"
#include "Form.h"
#include "VariantText.h"

#include <commctrl.h>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
using velkast::testing::DialogResponder;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

class DocumentManager : public DocumentsTest {
protected:
    static std::wstring Line(frmDocument& code, long number)
    {
        return code.Editor().Line(number);
    }
    // Whether the editor colours its text is how these tests tell which kind of file a window was
    // set up for.
    static bool Colouring(frmDocument& code) { return shell::FlagOf(code.Editor().Get(L"SyntaxColoring")); }
    static fs::file_time_type Written(const fs::path& file) { return fs::last_write_time(file); }
    HICON StatusPicture() const
    {
        // Asks the status bar control itself for the icon of its first part, so the tests see what
        // is shown and not only what the wrapper remembers.
        return reinterpret_cast<HICON>(SendMessageW(main.sbStatusBar.hWnd(), SB_GETICON, 0, 0));
    }
};

}

TEST_F(DocumentManager, ABareNameOutsideTheProjectIsNoDocumentUntilPresentedToTheUser)
{
    MakeProject();
    // The lookup by bare name must neither find a document nor leave a window behind, although
    // notes.txt exists in the test's folder.
    EXPECT_EQ(Documents().GetDoc(L"notes.txt", true), nullptr);
    EXPECT_TRUE(main.Children().empty());

    Documents().PresentFile(L"notes.txt", 2);
    frmDocument* code = Documents().FindDocument(notes.wstring());
    ASSERT_NE(code, nullptr) << "opened through OpenExternalFile";
    EXPECT_FALSE(Colouring(*code)) << "a text file is not coloured";
    // Lets timers and messages run before the caret's line is read.
    Wait(150);
    EXPECT_EQ(code->LineNum(), 2);
}

TEST_F(DocumentManager, AFullPathOutsideTheProjectOpensAsAnImplementationSource)
{
    MakeProject();
    frmDocument* code = Documents().GetDoc(notes.wstring(), true);
    ASSERT_NE(code, nullptr);
    // The same notes.txt opens uncoloured through OpenExternalFile; here the way it is opened
    // decides, not its extension.
    EXPECT_TRUE(Colouring(*code)) << "set up like an implementation source";
    EXPECT_TRUE(code->Visible());

    frmDocument* project = Documents().GetDoc(header.wstring(), true);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(Colouring(*project));
    EXPECT_EQ(Line(*project, 1), L"// Shapes of the sample project.");
}

TEST_F(DocumentManager, GetDocOnAShownWindowBringsItForwardAtLineOne)
{
    MakeProject();
    frmDocument& code = Open(source);
    frmDocument& other = Open(header);
    code.Editor().GotoLine(12);
    Wait(100);
    // The header's window must be in front beforehand, or the later check of the active window
    // would prove nothing.
    ASSERT_EQ(main.GetActiveForm(), &other);
    EXPECT_EQ(Documents().GetDoc(source.wstring(), true), &code);
    Wait(150);
    EXPECT_EQ(main.GetActiveForm(), &code);
    EXPECT_EQ(code.LineNum(), 1);
}

TEST_F(DocumentManager, AProjectFileInAnyCaseOpensTheProjectAndNoCodeWindow)
{
    MakeProject();
    // The project just made is closed first, so the file name found in the tree afterwards shows
    // that it was opened again.
    shell::CallMember(workspace.tView.Dispatch(), L"CloseProject");
    std::wstring upper = (folder / "SAMPLE.VKP").wstring();
    {
        // No add-in builds it here: the project opens anyway on Yes.
        DialogResponder responder(L"", IDYES);
        // The box is modal and holds this call until it is answered, so the responder has to be in
        // place before it.
        Documents().OpenExternalFile(upper);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Can not find required DLL for this project\r\nOpen it anyway?");
    }
    EXPECT_EQ(shell::TextOf(shell::GetMember(workspace.tView.Dispatch(), L"FileName")).empty(), false);
    EXPECT_TRUE(main.Children().empty());
}

TEST_F(DocumentManager, ANameWithoutExtensionTakesTheTextAfterAFoldersDot)
{
    const fs::path dotted = folder / "my.cpp";
    fs::create_directories(dotted);
    const fs::path readme = dotted / "README";
    fs::copy_file(notes, readme);
    frmDocument& code = Open(readme);
    // The last dot of "my.cpp\README" is in the folder's name. Had the text after it been cut at
    // the backslash, the file would count as "cpp" and be coloured.
    EXPECT_FALSE(Colouring(code)) << "the extension read is \"cpp\\README\", no known one";
    EXPECT_EQ(code.Caption(), L"README");
}

TEST_F(DocumentManager, AFileAlreadyOpenIsOnlyBroughtForward)
{
    frmDocument& code = Open(header);
    // The change exists only in the window, so a reload from disk would lose it and fail the check
    // below.
    code.Editor().Call(L"SetLine", {1L, Variant(L"// changed, not reloaded")});
    // Another window takes the front, so that opening the header again has something to bring
    // forward.
    Open(notes);
    EXPECT_EQ(&Open(header), &code);
    EXPECT_EQ(Line(code, 1), L"// changed, not reloaded");
    EXPECT_EQ(main.GetActiveForm(), &code);
}

// Both calls hand out the window's own editor, but only the second stops its repainting, and
// ReleaseFile must follow to start it again. The file is unchanged, so no question about saving
// comes up. A window that was already shown stays loaded after the release.
TEST_F(DocumentManager, GetFileLeavesAShownWindowRepaintingAndGetFileSavedFreezesItUntilReleased)
{
    frmDocument& code = Open(header);
    Wait(100);
    ASSERT_EQ(Documents().EditorOfFile(header.wstring()).Get(), code.tBox.Dispatch());
    EXPECT_FALSE(code.Editor().FreezeUpdate());
    ASSERT_EQ(Documents().SavedEditorOfFile(header.wstring()).Get(), code.tBox.Dispatch());
    EXPECT_TRUE(code.Editor().FreezeUpdate());
    Documents().ReleaseFile(header.wstring());
    EXPECT_FALSE(code.Editor().FreezeUpdate());
    EXPECT_TRUE(code.Loaded());
}

TEST_F(DocumentManager, GetFileSavedOnAChangedFileAnsweredNoChangesNothing)
{
    frmDocument& code = Open(header);
    code.Editor().Call(L"SetLine", {1L, Variant(L"// not saved")});
    const std::string before = FileText(header);
    DialogResponder responder(L"", IDNO);
    // No is answered to the question, so the caller gets an empty pointer and must not go on. The
    // window keeps its edits, is not frozen, and the file on disk keeps its text.
    EXPECT_FALSE(Documents().SavedEditorOfFile(header.wstring()));
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, kTitle);
    EXPECT_EQ(responder.Boxes()[0].text, L"Must save file before proceeding\r\nSave " + header.wstring() + L" ?");
    EXPECT_TRUE(code.Editor().Dirty());
    EXPECT_FALSE(code.Editor().FreezeUpdate());
    EXPECT_EQ(FileText(header), before);
}

TEST_F(DocumentManager, GetFileSavedAnswersNothingWhenTheSaveAfterYesFails)
{
    frmDocument& code = Open(header);
    code.Editor().Call(L"SetLine", {1L, Variant(L"// cannot be saved")});
    // The file turns read-only only after it was opened and changed, so it is the save that fails.
    // The first box is the question about saving, the second reports the read-only file.
    MakeReadOnly(header);
    DialogResponder responder(L"");
    EXPECT_FALSE(Documents().SavedEditorOfFile(header.wstring()));
    ASSERT_EQ(responder.Boxes().size(), 2u);
    EXPECT_EQ(responder.Boxes()[1].title, std::wstring(kTitle) + L" - Read Only File");
    EXPECT_TRUE(code.Editor().Dirty()) << "the edits stay in the window";
}

TEST_F(DocumentManager, AnAddInsEditOfAFileNoWindowShowsIsWrittenAndLeavesNoWindow)
{
    // With no window on the file, the manager loads one hidden and frozen and hands out its
    // editor. The caller works on that until ReleaseFile writes the changes and closes the window.
    const velkast::com::ComPtr<IDispatch> editor = Documents().EditorOfFile(header.wstring());
    ASSERT_TRUE(editor);
    frmDocument* code = Documents().FindDocument(header.wstring());
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->Visible());
    EXPECT_TRUE(code->Editor().FreezeUpdate());
    shell::CallMember(editor.Get(), L"SetLine", {1L, Variant(L"// written by an add-in")});
    Documents().ReleaseFile(header.wstring());
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // file begins.
    EXPECT_EQ(FileText(header).rfind("// written by an add-in\r\n", 0), 0u);
    EXPECT_EQ(Documents().FindDocument(header.wstring()), nullptr);
    EXPECT_TRUE(main.Children().empty());
}

TEST_F(DocumentManager, ReleasingAnUnchangedOrUnknownFileWritesNothing)
{
    // No window holds the file yet: the release finds nothing to do.
    Documents().ReleaseFile(header.wstring());
    ASSERT_TRUE(Documents().EditorOfFile(header.wstring()));
    const auto written = Written(header);
    // The pause sets a later write apart from the time noted above; without it a rewrite could
    // carry the same time and go unseen.
    Wait(20);
    Documents().ReleaseFile(header.wstring());
    EXPECT_EQ(Written(header), written);
    EXPECT_EQ(Documents().FindDocument(header.wstring()), nullptr);
}

TEST_F(DocumentManager, AnInvisibleWindowWhoseSaveFailsIsShownInsteadOfClosed)
{
    const velkast::com::ComPtr<IDispatch> editor = Documents().EditorOfFile(header.wstring());
    shell::CallMember(editor.Get(), L"SetLine", {1L, Variant(L"// kept for the user")});
    MakeReadOnly(header);
    DialogResponder responder(L"");
    // Normally the release would save and close the hidden window. Since the save fails, closing
    // would throw away the only copy of the edit, so the window is shown and repaints again.
    Documents().ReleaseFile(header.wstring());
    frmDocument* code = Documents().FindDocument(header.wstring());
    ASSERT_NE(code, nullptr) << "the add-in's edits are not lost";
    EXPECT_TRUE(code->Visible());
    EXPECT_FALSE(code->Editor().FreezeUpdate());
    EXPECT_EQ(Line(*code, 1), L"// kept for the user");
}

TEST_F(DocumentManager, StatusTextsShowTheBusyPictureOnlyAtLevelSixteen)
{
    Documents().SetStatusText(L"Working....", 16);
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Working....");
    EXPECT_NE(main.imgMenu.IndexOf(L"Hourglass"), 0);
    EXPECT_NE(main.sbStatusBar.SimplePicture(), nullptr);
    EXPECT_NE(StatusPicture(), nullptr);
    // Level 3 changes neither the text nor the picture, so both are still those of level 16.
    Documents().SetStatusText(L"Still working", 3);
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Working....") << "other levels only repaint";
    EXPECT_NE(StatusPicture(), nullptr);
    // Called through IDispatch, as an add-in would, with the second argument left out. Level 0
    // sets the text and takes the picture away.
    Variant ready(L"Ready");
    ASSERT_EQ(velkast::com::DispatchDriver(&Documents()).Call(L"SetStatusText", {ready}), S_OK);
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Ready");
    EXPECT_EQ(StatusPicture(), nullptr) << "a missing level counts as 0";
}

TEST_F(DocumentManager, TheTopFileAndTheCurrentFormFollowTheActiveWindow)
{
    MakeProject();
    EXPECT_FALSE(Documents().TopFileObject()) << "only the workspace window";
    Open(source);
    const velkast::com::ComPtr<IDispatch> file = Documents().TopFileObject();
    ASSERT_TRUE(file);
    EXPECT_EQ(shell::TextOf(shell::GetMember(file.Get(), L"FileName")), source.wstring());
    EXPECT_FALSE(Documents().CurrentFormSurface()) << "no form designer window is open";

    const fs::path formFile = folder / "dialog.form";
    // This designer serves only to write a form file. It is unloaded before the window list opens
    // that file in a window of its own.
    frmDocForm designer;
    designer.Load();
    ASSERT_TRUE(shell::FlagOf(shell::CallMember(designer.fc.Dispatch(), L"Save", {Variant(formFile.wstring())})));
    designer.Unload();
    frmDocForm* form = FormWindows().GetForm(formFile.wstring());
    ASSERT_NE(form, nullptr);
    form->ShowForm();
    // A code window is put in front of the designer on purpose: the current form must still be
    // found when the active window is not a designer.
    Open(source);
    ASSERT_EQ(main.GetActiveForm()->Tag, L"doc");
    EXPECT_EQ(Documents().CurrentFormSurface().Get(), form->fc.Dispatch());
}

namespace {

// Reads the first row of the recent-files page of Scanrep's open dialog,
// then cancels it; runs from a timer of the dialog's own message loop.
struct RecentPageReader {
    // Static because the timer and enumeration callbacks are plain functions without an object.
    // The test clears it before each use.
    static inline std::wstring firstRow;

    // Takes the first visible window of the standard dialog class. Returning FALSE ends the
    // enumeration; the handle goes back through the address passed as the parameter.
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found)
    {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (std::wstring(className) != L"#32770" || !IsWindowVisible(window))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static BOOL CALLBACK FindPages(HWND window, LPARAM found)
    {
        // The window wanted is the one that has both controls, the tabs and the list, as direct
        // children.
        if (!GetDlgItem(window, 1001) || !GetDlgItem(window, 1003))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD)
    {
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
        HWND pages = nullptr;
        if (dialog)
            EnumChildWindows(dialog, FindPages, reinterpret_cast<LPARAM>(&pages));
        // The dialog is not up yet, so the timer is left running and the next tick looks again.
        if (!pages)
            return;
        // Stopped before the page is touched, so that no further tick repeats the work.
        KillTimer(nullptr, timer);
        const HWND tabs = GetDlgItem(pages, 1001), list = GetDlgItem(pages, 1003);
        // Selecting a tab by message does not notify the parent, so the click is reported by hand
        // below to make the page fill its list.
        SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
        NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(NM_CLICK)};
        SendMessageW(pages, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
        wchar_t text[MAX_PATH] = {};
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = MAX_PATH;
        SendMessageW(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
        firstRow = text;
        // Posted, not sent, so this callback returns before the dialog starts to close.
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
};

}

TEST_F(DocumentManager, TheOpenDialogsRecentPageListsAFileOpenedBefore)
{
    // Drops entries left by earlier runs, so the first row can only be the file opened here.
    DeleteFileW((forms::App().Path + L"\\recent_files.ini").c_str());
    {
        DialogResponder responder(notes.wstring());
        // An empty name brings up the dialog, and the responder picks notes.txt in it. Its scope
        // ends before the second dialog, which the timer has to read and cancel instead.
        Documents().OpenExternalFile(L"");
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Open a file"});
    }
    forms::DoEvents();
    ASSERT_NE(Documents().FindDocument(notes.wstring()), nullptr);

    RecentPageReader::firstRow.clear();
    // The timer is set before the call because the call returns only once the dialog is closed.
    SetTimer(nullptr, 0, 100, RecentPageReader::Tick);
    Documents().OpenExternalFile(L"");
    EXPECT_EQ(RecentPageReader::firstRow, L"notes.txt");
    EXPECT_EQ(main.Children().size(), 1u) << "the cancelled dialog opens nothing";
}

TEST_F(DocumentManager, GetFileSavedAnswersItsErrorsWithABoxOfItsOwn)
{
    frmDocument& code = Open(header);
    // The window has lost its editor: asking it whether it changed fails.
    code.tBox.Close();
    DialogResponder responder(L"", IDABORT);
    // The failure does not reach the caller as an error: the method shows its own box and, after
    // Abort, returns an empty pointer.
    EXPECT_FALSE(Documents().SavedEditorOfFile(header.wstring()));
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, kTitle);
    EXPECT_EQ(responder.Boxes()[0].text, L"Error in clsDocuments::GetFile_Saved (91 - Object variable or With block "
                                         L"variable not set) on line 2");
}
