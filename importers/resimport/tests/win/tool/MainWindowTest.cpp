// The main window and its panes by message, as a user drives them: the
// output folder, the splitter's limits and the layout it leaves, the links'
// underline and hand cursor, the menu commands and accelerators, the
// messages, and the properties pane writing each change into the document.
#include "RecordingProject.h"
#include "ToolWindow.h"

#include "DialogResponder.h"
#include "ImportFolders.h"
#include "Programs.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <fstream>

namespace resimport_test {
namespace {

using velkast::testing::DialogResponder;

std::string Folder(const char* name)
{
    // The name is widened one character at a time, which is right for plain ASCII names such as
    // the ones the tests pass.
    return Narrow(velkast::testing::MakeTemporaryFolder(std::wstring(name, name + strlen(name))));
}

std::string CurrentDirectory()
{
    // Starts as an empty string, so a call that fails without writing gives an empty result
    // instead of stray bytes.
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

TEST(MainWindow, TheProjectsFolderBecomesTheOutputFolderAndTheCurrentOne)
{
    // Built from the directory in force before the window exists, because creating the window
    // changes the current directory of the whole process, as the last check shows.
    CurrentFolder restore(CurrentDirectory());
    const std::string folder = Folder("project-folder");
    // Only the path is handed over and no app.vkp is written here. The folder expected below is
    // this path without its last part.
    RecordingProject project(std::wstring(folder.begin(), folder.end()) + L"\\app.vkp");
    ToolWindow tool(&project);
    ASSERT_TRUE(tool.Created());
    EXPECT_STREQ(tool.Window().lblDefDirName.GetCaption(), folder.c_str());
    EXPECT_EQ(CurrentDirectory(), folder);
}

TEST(MainWindow, WithoutAProjectOrWhenItCannotTellItsFileTheCurrentFolderShows)
{
    CurrentFolder here(Folder("current-folder"));
    // Read back from the system instead of reusing the string from Folder, so the caption is
    // compared with the spelling that Windows itself reports.
    const std::string current = CurrentDirectory();
    {
        // The inner scope closes this window before the second one is created, so the two cases do
        // not overlap.
        ToolWindow tool;
        ASSERT_TRUE(tool.Created());
        EXPECT_STREQ(tool.Window().lblDefDirName.GetCaption(), current.c_str());
    }
    RecordingProject failing(L"C:\\proj\\app.vkp");
    // Has to be set before the ToolWindow is built, since its constructor already creates the
    // window that shows the folder.
    failing.fileNameResult = E_FAIL;
    ToolWindow tool(&failing);
    ASSERT_TRUE(tool.Created());
    EXPECT_STREQ(tool.Window().lblDefDirName.GetCaption(), current.c_str());
}

// Drags the splitter with the mouse to x in the main window's client area.
void DragSplitter(ToolWindow& tool, int x)
{
    HWND splitter = tool.Window().GetSplitter().m_hWnd;
    POINT inSplitter = {x, 5};
    // Mouse messages carry coordinates relative to the window that gets them, so x is converted
    // while the splitter is still in its old place. With the splitter at 200, an x of 300 becomes
    // 100, and an x of 5 becomes -195.
    MapWindowPoints(tool.Window().m_hWnd, splitter, &inSplitter, 1);
    SendMessageA(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 5));
    // MAKELPARAM keeps the low 16 bits of each coordinate, so a negative x from a drag to the left
    // survives as long as the receiver reads it as a signed value.
    SendMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(inSplitter.x, inSplitter.y));
    SendMessageA(splitter, WM_LBUTTONUP, 0, MAKELPARAM(inSplitter.x, inSplitter.y));
    PumpMessages();
}

TEST(MainWindow, TheSplitterStaysTenPixelsFromTheLeftAndFifteenFromTheRightAndRelaysThePanes)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    HWND main = tool.Window().m_hWnd;
    HWND splitter = tool.Window().GetSplitter().m_hWnd;
    RECT client;
    GetClientRect(main, &client);
    const int start = ChildRect(splitter).left;
    // The first and third positions are the limits themselves, the other two lie beyond them. All
    // four must leave the splitter where it started, so the limits are exclusive, and a refused
    // drag is dropped, not moved to the nearest allowed place. In a client area 600 wide the
    // right-hand values are 585 and 598.
    for (int x : {10, 5, static_cast<int>(client.right) - 15, static_cast<int>(client.right) - 2}) {
        DragSplitter(tool, x);
        EXPECT_EQ(ChildRect(splitter).left, start) << x;
    }
    // An allowed position is taken exactly, without snapping. It needs a client area wider than
    // 315, or the limit on the right would refuse it.
    DragSplitter(tool, 300);
    const RECT moved = ChildRect(splitter);
    EXPECT_EQ(moved.left, 300);
    const RECT summary = ChildRect(tool.Summary().m_hWnd);
    const RECT properties = ChildRect(tool.Properties().m_hWnd);
    // The summary pane begins at 108 and now ends where the splitter begins, which makes it 192
    // wide. The properties pane takes everything from the splitter's right edge to the client's,
    // so the three windows leave no gap between them.
    EXPECT_EQ(summary.left, 92 + 16);
    EXPECT_EQ(summary.right, 300);
    EXPECT_EQ(properties.left, moved.right);
    EXPECT_EQ(properties.right, client.right);
    EXPECT_EQ(summary.bottom, client.bottom);
    // The headings keep a small distance from the splitter: the right one starts 9 pixels after
    // it, the left one ends 2 pixels before it, at 298.
    EXPECT_EQ(tool.Window().lblRightText.GetRect().left, moved.right + 9);
    EXPECT_EQ(tool.Window().lblLeftText.GetRect().right, 300 - 2);
}

bool Underlined(VelkLabel& label)
{
    // Preset to FALSE, so a font that fails to answer counts as not underlined. The label must
    // already have its font.
    BOOL underlined = FALSE;
    label.m_pFont->get_Underline(&underlined);
    return underlined != FALSE;
}

TEST(MainWindow, TheLinksUnderlineAndShowTheHandWhileTheMouseIsOverThem)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    ResImport_Window& window = tool.Window();
    ASSERT_NE(window.GetHandCursor(), nullptr);
    const RECT open = window.lblOpen.GetRect();
    // The message goes to the main window with a point inside the label's rectangle, 10 pixels in
    // from its corner. SendMessageA returns once the window has handled it, so the checks can
    // follow without pumping messages.
    SendMessageA(window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(open.left + 10, open.top + 10));
    EXPECT_TRUE(Underlined(window.lblOpen));
    EXPECT_FALSE(Underlined(window.lblExport));
    // The cursor is read from the window class, not from the window, so a change is shared by
    // every window of that class until it is set back.
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(window.m_hWnd, GCLP_HCURSOR)), window.GetHandCursor());
    // This point lies off the links; leaving them has to undo both the underline and the class
    // cursor.
    SendMessageA(window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(300, 200));
    EXPECT_FALSE(Underlined(window.lblOpen));
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(window.m_hWnd, GCLP_HCURSOR)), LoadCursor(nullptr, IDC_ARROW));

    // Pressing "Open" removes the underline, then opens the file dialog.
    SendMessageA(window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(open.left + 10, open.top + 10));
    // Must exist before the click, because the file dialog is modal and the SendMessageA call that
    // opens it would not return until somebody answered.
    DialogResponder responder(L"");
    SendMessageA(window.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(open.left + 10, open.top + 10));
    SendMessageA(window.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(open.left + 10, open.top + 10));
    EXPECT_FALSE(Underlined(window.lblOpen));
    EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Select file..."});
    // Moves off the link again, which puts the arrow back into the window class, as checked above.
    SendMessageA(window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(300, 200));
}

TEST(MainWindow, TheAcceleratorsAndTheMenuCommandsOpenExportAndClose)
{
    HACCEL accelerators = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    // Has room for more entries than expected: a third accelerator would make the copy return 3
    // and fail the check, while an array of two would hide it.
    ACCEL entries[4] = {};
    ASSERT_EQ(CopyAcceleratorTableA(accelerators, entries, 4), 2);
    // With FVIRTKEY the key is a virtual-key code, which for letters equals the upper-case
    // character, so comparing with 'O' and 'E' is correct.
    EXPECT_EQ(entries[0].key, 'O');
    EXPECT_EQ(entries[0].cmd, ID_FILE_OPEN);
    EXPECT_EQ(entries[1].key, 'E');
    EXPECT_EQ(entries[1].cmd, ID_FILE_EXPORT);
    // The mask compares these three flags only; an added Shift or Alt flag would not be noticed
    // here.
    for (const ACCEL& entry : {entries[0], entries[1]})
        EXPECT_EQ(entry.fVirt & (FVIRTKEY | FCONTROL | FNOINVERT), FVIRTKEY | FCONTROL | FNOINVERT);

    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    HWND window = tool.Window().m_hWnd;
    {
        DialogResponder responder(L"");
        // The 1 in the high word marks the command as coming from an accelerator. A menu choice
        // sends 0 there, as the exit command below does.
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(ID_FILE_OPEN, 1), 0);
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Select file..."});
        const auto starts = responder.FileDialogStarts();
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].fileTypes, (std::vector<std::wstring>{L"Resource files (*.res)", L"Resource scripts (*.rc)",
                                                                  L"VB Forms (*.frm)", L"All files (*.*)"}));
        EXPECT_EQ(starts[0].owner, window);
    }
    {
        // A second responder in its own scope, so the boxes listed belong to the export alone.
        // Nothing has been imported into this window, hence the error.
        DialogResponder responder(L"");
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(ID_FILE_EXPORT, 1), 0);
        const auto boxes = responder.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, L"Project import");
        EXPECT_EQ(boxes[0].text, L"Nothing to export!");
        EXPECT_EQ(boxes[0].icon, static_cast<UINT>(MB_ICONERROR));
    }
    HMENU menu = GetSubMenu(GetMenu(window), 0);
    char text[64] = "";
    // The item is looked up by its command and not by its position, so reordering the menu does
    // not break the check. The ampersand marks the letter that is underlined.
    GetMenuStringA(menu, ID_FILE_EXIT, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "E&xit");
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(ID_FILE_EXIT, 0), 0);
    PumpMessages();
    // Goes by the handle copied earlier, without reaching through tool.Window() once the window
    // has been closed.
    EXPECT_FALSE(IsWindow(window));
}

TEST(MainWindow, AMessageWithArgumentZeroShowsItsTextUnformattedAndALongArgumentWhole)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    DialogResponder responder(L"");
    // The cast passes the null as a string argument, the kind the text's %s takes. The expected
    // text still holds the %s, which shows that a null argument skips the formatting.
    tool.Window().ShowTableMessage(IDS_IMPORT_ERROR, static_cast<const char*>(nullptr));
    // 3 + 900 + 8 = 911 characters, far beyond MAX_PATH, so a fixed buffer of a usual path's size
    // would cut the message.
    const std::string longPath = "C:\\" + std::string(900, 'p') + "\\dlg.res";
    tool.Window().ShowTableMessage(IDS_CANNOT_OPEN_FILE, longPath.c_str());
    tool.Window().ShowTableMessage(IDS_EXPORTED_DIALOGS, 3);
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, L"There was an error while importing the resource:\n%s");
    const std::string expected = "Can't open file " + longPath + ". Maybe somebody else is using it?";
    EXPECT_EQ(boxes[1].text, std::wstring(expected.begin(), expected.end()));
    EXPECT_EQ(boxes[2].text, L"Exported 3 dialog(s)");
}

// Gives each test its own window with the compiled fixture already imported, so a change written
// by one test cannot reach the next. A failed assertion in SetUp keeps the test body from running
// on a window without a document.
class Panes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tool.Created());
        tool.Window().ImportResFile(RESIMPORT_FIXTURE_RES);
        ASSERT_EQ(tool.Text("/ROOT/IMPORT_TYPE"), "RES");
    }
    ToolWindow tool;
};

TEST_F(Panes, TheRootShowsNoSelectionAndADesignItsProperties)
{
    ResImport_Properties& pane = tool.Properties();
    // Checked before anything is selected: straight after an import the pane is in the same state
    // as when the root is chosen.
    EXPECT_STREQ(pane.lblCaption.GetCaption(), "No selection");
    EXPECT_FALSE(pane.txtClass.IsVisible());
    ASSERT_TRUE(tool.Select("IDD_ABOUT"));
    EXPECT_STREQ(pane.lblCaption.GetCaption(), "Properties of IDD_ABOUT");
    EXPECT_TRUE(pane.txtClass.IsVisible());
    EXPECT_TRUE(pane.cmbBaseClass.IsVisible());
    EXPECT_FALSE(pane.cmdUpdate.IsVisible());
    VelkString text;
    pane.txtImpl.GetText(text);
    EXPECT_STREQ(text, "IDD_ABOUT.cpp");
    EXPECT_TRUE(pane.cbImport.GetCheck());
    // The first text is the root's, whatever the imported file is called. Going back to it must
    // hide the controls that the design had shown.
    ASSERT_TRUE(tool.Select(tool.TreeTexts()[0]));
    EXPECT_STREQ(pane.lblCaption.GetCaption(), "No selection");
    EXPECT_STREQ(pane.lblExpl.GetCaption(), "On the left side select resource that you want to import!");
    // The casts give the braced list one element type, without which the loop could not deduce it.
    // The controls are a sample of different kinds, and a failure names the one concerned.
    for (VelkBaseCtrl* control : {static_cast<VelkBaseCtrl*>(&pane.txtClass), static_cast<VelkBaseCtrl*>(&pane.lbl1),
                                  static_cast<VelkBaseCtrl*>(&pane.cbImport), static_cast<VelkBaseCtrl*>(&pane.cmdSelDef)})
        EXPECT_FALSE(control->IsVisible()) << control->GetName();
}

TEST_F(Panes, EveryChangeIsWrittenAtOnce)
{
    ResImport_Properties& pane = tool.Properties();
    ASSERT_TRUE(tool.Select("IDD_ABOUT"));
    // BM_CLICK toggles the box as a mouse click would. It starts checked, so one click has to
    // write 0.
    SendMessageA(pane.cbImport.m_hWnd, BM_CLICK, 0, 0);
    PumpMessages();
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/IDD_ABOUT/IMPORT"), "0");

    // Selects the whole text, so the first character replaces the class name and the second is
    // added to it. Checking after each shows that the document follows every keystroke and does
    // not wait for the focus to leave.
    SendMessageA(pane.txtClass.m_hWnd, EM_SETSEL, 0, -1);
    SendMessageA(pane.txtClass.m_hWnd, WM_CHAR, 'C', 0);
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/IDD_ABOUT/C_NAME"), "C");
    SendMessageA(pane.txtClass.m_hWnd, WM_CHAR, 'A', 0);
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/IDD_ABOUT/C_NAME"), "CA");

    SendMessageA(pane.cmbBaseClass.m_hWnd, CB_SETCURSEL, 1, 0);
    // CB_SETCURSEL changes the choice without notifying the parent, so the notification a user's
    // choice would cause is sent by hand: the control's ID in the low word, the code in the high
    // word.
    SendMessageA(pane.m_hWnd, WM_COMMAND, MAKEWPARAM(pane.cmbBaseClass.GetID(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(pane.cmbBaseClass.m_hWnd));
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/IDD_ABOUT/BASE"), "VelkDialog");
    // The other design kept its own settings.
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/DLG_100/BASE"), "VelkWindow");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/DLG_100/IMPORT"), "1");
}

TEST_F(Panes, APaneWiderThan410KeepsTheEditBoxesAt400WhileTheCaptionGrows)
{
    ResImport_Properties& pane = tool.Properties();
    // SWP_NOMOVE makes the two zeros meaningless; only the size of 600 by 300 is applied.
    SetWindowPos(pane.m_hWnd, nullptr, 0, 0, 600, 300, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    RECT client;
    GetClientRect(pane.m_hWnd, &client);
    // The caption follows the real width with 32 pixels left free on each side: a client width of
    // 600 gives 536. The controls below are laid out as if the pane were 400 wide.
    EXPECT_EQ(pane.lblCaption.GetRect().right - pane.lblCaption.GetRect().left, client.right - 2 * 32);
    EXPECT_EQ(pane.txtClass.GetRect().right, 400 - 10);
    EXPECT_EQ(pane.cmbBaseClass.GetRect().right, 400 - 10);
    EXPECT_EQ(pane.cmdSelImpl.GetRect().right, 400 - 10);
    // The edit box gives way to the button beside it and ends 2 pixels before it, so its right
    // edge depends on the button's and not directly on the 400.
    EXPECT_EQ(pane.txtImpl.GetRect().right, pane.cmdSelImpl.GetRect().left - 2);
    EXPECT_EQ(pane.lblExpl.GetRect().right - pane.lblExpl.GetRect().left, 400);
    // Centres a width of 192 within the 400: (400 - 192) / 2 = 104.
    EXPECT_EQ(pane.cmdUpdate.GetRect().left, (400 - 192) / 2);
}

} // namespace
} // namespace resimport_test
