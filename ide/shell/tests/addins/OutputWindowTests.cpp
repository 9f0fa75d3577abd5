// The output window with the real IDE around it: lines printed late-bound
// through the document manager, find panes, rows that open real files or go
// to the current add-in as event 132, the clipboard menu, and the tool
// windows docking into the main window's sites at the first run.
#include "AddInFixture.h"

#include "AddInEvents.h"
#include "MListView.h"
#include "clsAddIns.h"
#include "frmOutput.h"

#include "clsDocuments.h"
#include "frmDocument.h"

#include "Application.h"
#include "DispatchDriver.h"
#include "Settings.h"

#include <commctrl.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using com::Variant;

namespace {

// Lets messages and timers run until the condition holds or time is up.
template <typename Condition>
bool WaitUntil(Condition condition)
{
    // The deadline uses the steady clock, so a change of the system time can neither cut the ten
    // seconds short nor stretch them.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < end) {
        // The windows under test live on this thread, so their messages move only while DoEvents
        // runs. The short sleep keeps the loop from taking a whole core.
        forms::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The condition is asked once more after the loop, so one that came true during the last pass
    // still counts, even when the time has run out.
    return condition();
}

// An empty result covers both a clipboard without Unicode text and one holding an empty text. A
// clipboard that can't be opened gives "<closed>", so a test comparing with an empty text doesn't
// pass by accident.
std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return L"<closed>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The text is copied up to its terminating null while the block is locked. The handle
        // still belongs to the clipboard, so it is unlocked but not freed.
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void PutClipboardText(const std::wstring& text)
{
    OpenClipboard(nullptr);
    EmptyClipboard();
    // SetClipboardData wants movable memory, and CF_UNICODETEXT ends at a null, hence the extra
    // character: "before" takes 7 characters, 14 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    // Once the call succeeds the system owns the block, which is why there is no GlobalFree here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// The code windows loaded.
int CodeWindows()
{
    int count = 0;
    // The cast gives null for forms of other classes, so each comparison adds 1 for a code window
    // and 0 otherwise.
    for (forms::Form* form : forms::Forms())
        count += dynamic_cast<documents::frmDocument*>(form) != nullptr;
    return count;
}

// Copies the row texts from top to bottom, so that a whole pane can be compared at once. List
// items count from 1, so the loop includes ItemCount itself.
std::vector<std::wstring> Rows(forms::ListView& list)
{
    std::vector<std::wstring> rows;
    for (long index = 1; index <= list.ItemCount(); ++index)
        rows.push_back(list.ListItems(index).Text());
    return rows;
}

// Window positions outlive a test in the "PosSettings" section. The fixture deletes it before and
// after each test, so every test sees the tool windows as at a first run.
class OutputWindow : public AddInTest {
protected:
    void SetUp() override
    {
        AddInTest::SetUp();
        forms::DeleteSetting(forms::App().Title, L"PosSettings");
    }
    void TearDown() override
    {
        // Unloading writes the window's docking to "PosSettings", so it has to come before the
        // section is deleted below.
        output.Unload();
        AddInTest::TearDown();
        forms::DeleteSetting(forms::App().Title, L"PosSettings");
    }

    // Hands out the document manager as a plain IDispatch, so the tests call it by member name as
    // an add-in would, without its C++ interface.
    IDispatch* DocumentManager() { return static_cast<IDispatch*>(&documents::Documents()); }

    frmOutput output;
};

}

TEST_F(OutputWindow, PrintOutputKeepsTheLast501LinesAndTheFindPanesTheirRows)
{
    WriteList({});
    LoadIde();
    output.Load();
    // 600 lines go into a pane that keeps 501, so the first 99 drop out: row 1 is then "row 100"
    // and row 501 is "row 600".
    for (int n = 1; n <= 600; ++n)
        ASSERT_EQ(com::DispatchDriver(DocumentManager()).Call(L"PrintOutput", {Variant(L"row " + std::to_wstring(n))}),
                  S_OK);
    ASSERT_EQ(output.lstView.ItemCount(), 501);
    EXPECT_EQ(output.lstView.ListItems(1).Text(), L"row 100");
    EXPECT_EQ(output.lstView.ListItems(501).Text(), L"row 600");
    EXPECT_TRUE(output.lstView.ListItems(501).Selected());

    // Two tabs come out as four spaces. The new line is again row 501, because the oldest one made
    // room for it.
    com::DispatchDriver(DocumentManager()).Call(L"PrintOutput", {Variant(L"\t\tindented")});
    EXPECT_EQ(output.lstView.ListItems(501).Text(), L"    indented");

    output.StartSearh(1, L"Searching for 'x'...");
    output.FoundInFile(1, L"C:\\src\\a.cpp", 12, L"int x;");
    output.EndSearch(1, L"1 occurrence(s) found.");
    // Find panes are numbered 1 and 2 and map to lvFind[0] and lvFind[1]. The numbers 3 and 0 name
    // no pane, so these calls must leave both lists as they were.
    output.StartSearh(3, L"nothing");
    output.FoundInFile(3, L"C:\\src\\a.cpp", 1, L"x");
    output.EndSearch(0, L"nothing");
    EXPECT_EQ(Rows(output.lvFind[0]), (std::vector<std::wstring>{L"Searching for 'x'...",
                                                                 L"C:\\src\\a.cpp line 12 :         int x;",
                                                                 L"1 occurrence(s) found."}));
    EXPECT_EQ(output.lvFind[1].ItemCount(), 0);
    // The tab strip counts from 1 with Build first, so find pane 1 is tab 2.
    EXPECT_EQ(output.tStrip.SelectedItem()->Index(), 2);
    EXPECT_TRUE(output.lvFind[0].Visible());
    EXPECT_FALSE(output.lstView.Visible());
    output.StartSearh(2, L"second");
    EXPECT_TRUE(output.lvFind[1].Visible());
    EXPECT_FALSE(output.lvFind[0].Visible());

    // Full-row selection on each list, set and cleared by the helper.
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(output.lvFind[0].hWnd()) & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(output.lstView.hWnd()) & LVS_EX_FULLROWSELECT);
    // The style is already on here, so setting it again must change nothing. The mask compares the
    // low eight style bits as a whole, which also shows that no neighbouring style was added.
    LVSetStyleEx(output.lvFind[0], LVS_EX_FULLROWSELECT_STYLE, true);
    EXPECT_EQ(ListView_GetExtendedListViewStyle(output.lvFind[0].hWnd()) & 0xFF, LVS_EX_FULLROWSELECT);
    LVSetStyleEx(output.lvFind[0], LVS_EX_FULLROWSELECT_STYLE, false);
    // The second clearing proves that the helper removes the bit and doesn't toggle it, which
    // would turn the style back on.
    LVSetStyleEx(output.lvFind[0], LVS_EX_FULLROWSELECT_STYLE, false);
    EXPECT_EQ(ListView_GetExtendedListViewStyle(output.lvFind[0].hWnd()) & 0xFF, 0u);

    // ClearOutputWindow empties the Build pane and shows it.
    com::DispatchDriver(DocumentManager()).Call(L"ClearOutputWindow");
    EXPECT_EQ(output.lstView.ItemCount(), 0);
    EXPECT_TRUE(output.lstView.Visible());
    EXPECT_EQ(output.lvFind[0].ItemCount(), 3) << "find panes keep their rows";
}

TEST_F(OutputWindow, TheClipboardMenuCopiesBuildRowsOnly)
{
    WriteList({});
    LoadIde();
    output.Load();
    // A known text goes in first, so a command that leaves the clipboard alone can be told from
    // one that writes an empty text.
    PutClipboardText(L"before");
    output.mnuCopy_Click();
    EXPECT_EQ(ClipboardText(), L"before") << "no row selected: nothing";
    output.mnuCopyAll_Click();
    EXPECT_EQ(ClipboardText(), L"") << "an empty pane puts the empty text";

    for (const wchar_t* line : {L"first", L"second", L"third"})
        output.Output(line);
    output.lstView.ListItems(2).SetSelected(true);
    output.mnuCopy_Click();
    EXPECT_EQ(ClipboardText(), L"second");
    // With a find pane in front, Copy All must still take the Build rows. Each row ends in a line
    // break, the last one included.
    output.StartSearh(1, L"a find pane shows");
    output.mnuCopyAll_Click();
    EXPECT_EQ(ClipboardText(), L"first\r\nsecond\r\nthird\r\n");
    output.mnuClear_Click();
    EXPECT_EQ(output.lstView.ItemCount(), 0);
}

TEST_F(OutputWindow, DoubleClickedRowsOpenTheFileAtTheLineOrGoToTheAddIn)
{
    WriteList({kLogger});
    LoadIde();
    SetCurrentAddIn(AddIns().GetAddinByIndex(1));
    output.Load();
    // The folder name has a space, so reading the path out of a row can't stop at the first blank.
    const fs::path source = folder / L"a b" / L"m.cpp";
    fs::create_directories(source.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the IDE opens it.
    std::ofstream(source) << "int a;\r\nint b;\r\nint c;\r\nint d;\r\nint e;\r\n";
    const std::wstring path = source.wstring();

    // A hit row of a find pane.
    output.StartSearh(1, L"Searching...");
    output.FoundInFile(1, path, 4, L"int d;");
    output.EndSearch(1, L"done");
    for (long row : {1L, 3L}) {
        output.lvFind[0].ListItems(row).SetSelected(true);
        output.lvFind_DblClick(0);
    }
    EXPECT_EQ(CodeWindows(), 0) << "the search's first and last rows open nothing";
    output.lvFind[0].ListItems(2).SetSelected(true);
    output.lvFind_DblClick(0);
    documents::frmDocument* code = documents::Documents().GetDoc(path, false);
    ASSERT_NE(code, nullptr);
    // The line is polled while messages run, since the window may reach it only after the double
    // click has returned.
    EXPECT_TRUE(WaitUntil([&] { return code->LineNum() == 4; })) << code->LineNum();

    // A "Found in" row of the Build pane, and a compiler's row that goes to the add-in.
    output.Output(L"Found in " + path + L" line 2 : int b;");
    // No row is selected by hand here: the double click acts on the row just printed.
    output.lstView_DblClick();
    EXPECT_TRUE(WaitUntil([&] { return code->LineNum() == 2; })) << code->LineNum();
    calls.clear();
    output.Output(L"m.cpp(3) : error C2065: 'x' : undeclared identifier");
    // 13 is the character code of Enter, which acts on the row like a double click. This row has
    // no "Found in" form, so its text goes to the current add-in.
    int enter = 13;
    output.lstView.KeyPress(enter);
    const std::vector<AddInCall> events = Events(L"Logger");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, 132);
    EXPECT_EQ(events[0].texts[0], L"m.cpp(3) : error C2065: 'x' : undeclared identifier");
    EXPECT_EQ(events[0].texts[1], L"");
    EXPECT_EQ(events[0].texts[2], L"");
    SetCurrentAddIn(nullptr);
}

TEST_F(OutputWindow, TheFirstRunDocksTheWorkspaceLeftAndTheOutputRightAndABottomDockIsKept)
{
    WriteList({});
    // The main window owns the docking sites, so it is loaded before the tool windows that dock
    // into them. Showing it and running messages brings the first activation, which hides empty
    // sites.
    main.Load();
    workspace.Load();
    workspace.Init();
    output.Load();
    main.Show();
    forms::DoEvents();
    // IsDocked gives the site counted from 1, while dockPlace counts from 0: 1 is the left site
    // dockPlace[0], 2 the right one and 3 the bottom one, dockPlace[2].
    EXPECT_EQ(workspace.dckForm.IsDocked(), 1);
    EXPECT_EQ(workspace.dckForm.Look(), 2);
    EXPECT_EQ(GetParent(workspace.hWnd()), main.dockPlace[0].hWnd());
    EXPECT_EQ(output.dckForm.IsDocked(), 2);
    EXPECT_TRUE(main.dockPlace[0].Visible());
    EXPECT_FALSE(main.dockPlace[2].Visible()) << "empty sites hide at the first activation";
    EXPECT_FALSE(main.dockPlace[3].Visible());
    EXPECT_TRUE(main.mnuViewProjectExplorer.Checked());

    // The workspace's close button hides it and unticks its menu item.
    workspace.dckForm.CloseButton();
    EXPECT_FALSE(workspace.Visible());
    EXPECT_FALSE(main.mnuViewProjectExplorer.Checked());
    // The workspace was the only window in the left site, so the site goes with it.
    EXPECT_FALSE(main.dockPlace[0].Visible());

    output.dckForm.Undock();
    output.dckForm.Dock(3);
    EXPECT_TRUE(main.dockPlace[2].Visible()) << "after the first activation a site shows what docks";
    output.Unload();
    EXPECT_EQ(forms::GetSetting(forms::App().Title, L"PosSettings", L"frmOutput_DockedTo"), L"3");
    // A second window knows nothing of the first one's state, so finding it in site 3 shows that
    // the place came from the settings.
    frmOutput next;
    next.Load();
    EXPECT_EQ(next.dckForm.IsDocked(), 3);
    EXPECT_EQ(next.dckForm.Look(), 1);
    next.Unload();
}
