// The "Help File Properties" dialog driven by window messages: OK, Cancel
// and the close box, and the "..." button's file dialog answered by the
// test's responder.
#include "DialogDriver.h"

#include "BuilderFixture.h"
#include "frmHelpSetup.h"

#include "Bstr.h"
#include "DialogResponder.h"

#include <windows.h>

namespace cbuilder::win::testing {
namespace {

using velkast::testing::DialogResponder;

using HelpSetup = BuilderTest;

TEST_F(HelpSetup, OkTakesTheFieldsCancelAndTheCloseBoxKeepTheGivenValues)
{
    frmHelpSetup dialog(library_);
    dialog.InitDialog("Mine", "C:\\help\\mine.chm");
    EXPECT_EQ(dialog.Caption(), L"Help File Properties");
    EXPECT_EQ(dialog.txtCat.Text(), L"Mine");
    EXPECT_EQ(dialog.txtFile.Text(), L"C:\\help\\mine.chm");
    EXPECT_EQ(dialog.cmdSel.Caption(), L"...");

    // The first pass ends with Cancel and the second with the close box. Both must leave Category
    // and FileName as InitDialog was given them, whatever was typed.
    for (UINT close : {0u, 1u}) {
        dialog.Show();
        SetText(dialog.txtCat, L"Other");
        SetText(dialog.txtFile, L"C:\\other.hlp");
        if (close)
            SendMessageW(dialog.hWnd(), WM_CLOSE, 0, 0);
        else
            Click(dialog.cmdCancel);
        EXPECT_FALSE(dialog.Visible());
        // The close box hides the dialog and does not unload it, so the caller can still read its
        // values and show it again.
        EXPECT_TRUE(dialog.Loaded());
        EXPECT_EQ(dialog.Category, "Mine");
        EXPECT_EQ(dialog.FileName, "C:\\help\\mine.chm");
    }

    // Nothing is typed or initialised again: the fields still hold the text of the last pass, and
    // now OK takes it over.
    dialog.Show();
    Click(dialog.cmdOK);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.Category, "Other");
    EXPECT_EQ(dialog.FileName, "C:\\other.hlp");
    dialog.Unload();
}

TEST_F(HelpSetup, EnteringAFieldSelectsItsWholeText)
{
    frmHelpSetup dialog(library_);
    dialog.InitDialog("Win32 Help", "");
    dialog.Show();
    // The selection is emptied first, so that the one found afterwards can only come from entering
    // the field.
    SendMessageW(dialog.txtCat.hWnd(), EM_SETSEL, 0, 0);
    SendMessageW(dialog.txtCat.hWnd(), WM_SETFOCUS, 0, 0);
    velkast::forms::DoEvents();
    DWORD start = 0, end = 0;
    SendMessageW(dialog.txtCat.hWnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // "Win32 Help" has ten characters, so a selection from 0 to 10 covers the whole text.
    EXPECT_EQ(end, 10u);
    dialog.Unload();
}

TEST_F(HelpSetup, TheFileDialogStartsInTheFolderOfTheFileOrTheCurrentFolder)
{
    CreateDirectoryA(Path("help").c_str(), nullptr);
    WriteFile(Path("help\\other.chm"), "x");
    WriteFile(Path("bare.chm"), "x");
    frmHelpSetup dialog(library_);
    // mine.chm itself is never created, because only its folder matters. The responder answers
    // with a bare name, which becomes a full path in the folder where the file dialog starts, and
    // so the resulting path reveals that folder.
    dialog.InitDialog("Mine", Path("help\\mine.chm"));
    dialog.Show();
    {
        DialogResponder responder(L"other.chm");
        Click(dialog.cmdSel);
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Select help file"});
    }
    EXPECT_EQ(dialog.txtFile.Text(), velkast::com::WideFromAnsi(Path("help\\other.chm")));
    EXPECT_EQ(GetFocus(), dialog.txtFile.hWnd());

    // A bare file name names no folder: the dialog starts in the current one.
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    // The current folder belongs to the whole process, so it is saved before this call and put
    // back as soon as the file dialog has closed.
    SetCurrentDirectoryA(folder_.c_str());
    SetText(dialog.txtFile, L"mine.chm");
    {
        DialogResponder responder(L"bare.chm");
        Click(dialog.cmdSel);
    }
    SetCurrentDirectoryA(current);
    EXPECT_EQ(dialog.txtFile.Text(), velkast::com::WideFromAnsi(Path("bare.chm")));

    {
        // An empty answer makes the responder cancel the file dialog.
        DialogResponder responder(L"");
        Click(dialog.cmdSel);
    }
    EXPECT_EQ(dialog.txtFile.Text(), velkast::com::WideFromAnsi(Path("bare.chm"))) << "cancel changes nothing";
    dialog.Unload();
}

} // namespace
} // namespace cbuilder::win::testing
