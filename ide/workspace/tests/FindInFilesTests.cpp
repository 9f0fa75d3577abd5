// Find in files over real files: a fixture tree with subfolders, a
// dot-folder, mixed-case names, a folder named like a file, a file of 150
// hits, a file of the editor's hard cases (tabs, CR-LF, control codes, bytes
// beyond ASCII, no final line end) and a link back up the tree; the project
// of the documents' fixture; the real output window's find panes. The rows
// are also compared with the real editor's own search of each file.
#include "DocumentsFixture.h"
#include "OptionsDriver.h"

#include "EditorFindReference.h"
#include "PacedMessagePump.h"
#include "frmFindInFiles.h"

#include "clsDocuments.h"
#include "frmOutput.h"

#include "LateBound.h"

#include "Application.h"
#include "DialogResponder.h"
#include "DispatchDriver.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>

using namespace velkast;
using namespace velkast::documents::testing;
using velkast::workspace::frmFindInFiles;
using velkast::shell::testing::Click;
using Rows = std::vector<std::wstring>;

namespace {

// The tree's folder as a user types it, with backslashes.
const std::wstring kTree = [] {
    std::wstring tree = FIND_TREE;
    std::replace(tree.begin(), tree.end(), L'/', L'\\');
    return tree;
}();
const std::wstring kFinished = L"Search finished";

// A hit row as the find panes show it.
std::wstring Hit(const std::wstring& file, long line, const std::wstring& text)
{
    return file + L" line " + std::to_wstring(line) + L" :         " + text;
}

std::wstring InTree(const std::wstring& relative)
{
    return kTree + L"\\" + relative;
}

class FindInFiles : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        output.Load();
    }
    void TearDown() override
    {
        dialog.Unload();
        output.Unload();
        DocumentsTest::TearDown();
    }

    struct Search {
        std::wstring text;
        std::wstring ext = L"*.c; *.H ;";
        std::wstring where = kTree;
        bool subdirs = true;
        bool pane2 = false;
        bool wholeWord = false;
        bool matchCase = false;
    };
    // Fills the dialog as a user would and clicks "Search".
    void Run(const Search& search)
    {
        dialog.InitDialog();
        dialog.cmbExtension.SetText(search.ext);
        dialog.cmbExtension_Change();
        dialog.txtWhere.SetText(search.where);
        dialog.txtFind.SetText(search.text);
        dialog.txtFind_Change();
        const std::pair<int, bool> ticks[] = {
            {0, search.wholeWord}, {1, search.matchCase}, {2, search.subdirs}, {3, search.pane2}};
        for (auto [box, ticked] : ticks)
            dialog.cbFindWhat[box].SetValue(ticked ? forms::vbChecked : forms::vbUnchecked);
        ASSERT_TRUE(dialog.cmdOK.Enabled());
        Click(dialog.cmdOK);
        EXPECT_FALSE(dialog.Loaded()) << "the search unloads the dialog";
    }
    Rows PaneRows(int pane)
    {
        Rows rows;
        forms::ListView& list = output.lvFind[pane - 1];
        for (long i = 1; i <= list.ItemCount(); ++i)
            rows.push_back(list.ListItems(i).Text());
        return rows;
    }
    // The rows between the first and the last, in order of the files' places
    // in the tree: files of one folder come in the file system's order.
    static Rows HitsSorted(Rows rows)
    {
        rows = Rows(rows.begin() + 1, rows.end() - 1);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static Rows Sorted(Rows rows)
    {
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    long SelectedTab() { return output.tStrip.IndexOf(*output.tStrip.SelectedItem()); }

    shell::frmOutput output;
    frmFindInFiles dialog;
};

const Rows kNeedleEverywhere = {
    Hit(InTree(L"main.c"), 2, L"int needle = 1;"),
    Hit(InTree(L"main.c"), 4, L"needle(needle, needle);"),
    Hit(InTree(L"main.c"), 5, L"int Needle;"),
    Hit(InTree(L"Util.H"), 1, L"#define NEEDLE_MAX 3"),
    Hit(InTree(L"Util.H"), 2, L"extern int needle;"),
    Hit(InTree(L"sub\\Deep.C"), 1, L"static int needles;"),
    Hit(InTree(L"sub\\Deep.C"), 2, L"void f(void) { needle++; }"),
    Hit(InTree(L"sub\\folder.c\\in.c"), 1, L"int needle_here;"),
    Hit(InTree(L"sub\\inner\\x.c"), 3, L"int needle_count;"),
};

}

TEST_F(FindInFiles, FolderWithSubfoldersGivesOneRowPerLineBreadthFirst)
{
    // The Where text has no backslash; "sub\inner\up" links back to the top.
    Run({.text = L"needle"});
    const Rows rows = PaneRows(1);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.front(), L"Search for 'needle'");
    EXPECT_EQ(rows.back(), kFinished);
    EXPECT_EQ(HitsSorted(rows), Sorted(kNeedleEverywhere)) << "no dot-folder, no text file, no row through the link";
    // Breadth-first: the top folder's files, then sub's, then sub's subfolders'.
    auto at = [&](const std::wstring& row) { return std::find(rows.begin(), rows.end(), row) - rows.begin(); };
    EXPECT_LT(at(kNeedleEverywhere[4]), at(kNeedleEverywhere[5]));
    EXPECT_LT(at(kNeedleEverywhere[6]), at(kNeedleEverywhere[7]));
    EXPECT_LT(at(kNeedleEverywhere[6]), at(kNeedleEverywhere[8]));
    EXPECT_EQ(SelectedTab(), 2);
    EXPECT_TRUE(output.lvFind[0].Visible());
}

TEST_F(FindInFiles, WhereWithBackslashSubfoldersOffCaseAndWholeWord)
{
    Run({.text = L"needle", .where = kTree + L"\\", .subdirs = false});
    EXPECT_EQ(HitsSorted(PaneRows(1)), Sorted(Rows(kNeedleEverywhere.begin(), kNeedleEverywhere.begin() + 5)));

    Run({.text = L"needle", .matchCase = true});
    EXPECT_EQ(HitsSorted(PaneRows(1)), Sorted({kNeedleEverywhere[0], kNeedleEverywhere[1], kNeedleEverywhere[4],
                                               kNeedleEverywhere[5], kNeedleEverywhere[6], kNeedleEverywhere[7],
                                               kNeedleEverywhere[8]}));

    // The editor's words end at an underscore: only "needles" is no whole word.
    Run({.text = L"needle", .wholeWord = true});
    Rows whole = kNeedleEverywhere;
    whole.erase(whole.begin() + 5);
    EXPECT_EQ(HitsSorted(PaneRows(1)), Sorted(whole));

    // A folder named like a file is never searched as one.
    Run({.text = L"needle", .where = InTree(L"sub"), .subdirs = false});
    EXPECT_EQ(HitsSorted(PaneRows(1)), Sorted({kNeedleEverywhere[5], kNeedleEverywhere[6]}));
}

TEST_F(FindInFiles, RowsAreThoseOfTheEditorsOwnFind)
{
    // sub\rules.h holds the editor's hard cases: a tab before and between
    // words, CR-LF lines, control codes before and after a line's text, bytes
    // beyond ASCII around words, a first occurrence that is no whole word
    // before one that is, and a last line without a line end.
    const Search searches[] = {
        {.text = L"pin"},
        {.text = L"pin", .matchCase = true},
        {.text = L"pin", .wholeWord = true},
        {.text = L"PIN", .wholeWord = true, .matchCase = true},
        {.text = L"    pin"},
        {.text = L"tabs    pin"},
        {.text = L"caf\u00e9"},
        {.text = L"pin\u00e9", .wholeWord = true},
        {.text = L"codes pin", .pane2 = true},
        {.text = L"needle", .wholeWord = true},
        {.text = L"straw"},
    };
    // The rows of the hard cases, as a code window shows those lines: tabs
    // expanded, control codes dropped at either end, trailing blanks kept,
    // and no row for a line whose first "pin" is no whole word.
    Run({.text = L"pin", .wholeWord = true});
    const std::wstring rules = InTree(L"sub\\rules.h");
    EXPECT_EQ(HitsSorted(PaneRows(1)),
              Sorted({Hit(rules, 1, L"// the editor's rules for pin: tabs, line ends, control codes and wide bytes"),
                      Hit(rules, 2, L"    pin = 1;"), Hit(rules, 4, L"pin after two control codes"),
                      Hit(rules, 5, L"PIN after a form feed   "), Hit(rules, 6, L"trailing codes pin"),
                      Hit(rules, 7, L"caf\u00e9pin and pin\u00e9 and \u00e9pin\u00e9"), Hit(rules, 8, L"pin_x pinned Pin"),
                      Hit(rules, 10, L"two    tabs    pin    here"), Hit(rules, 11, L"last line without an end: pin")}));

    workspace::testing::EditorFindReference editor;
    for (const Search& search : searches) {
        Run(search);
        const Rows expected = editor.Rows({.where = search.where, .patterns = search.ext, .text = search.text,
                                           .subdirs = search.subdirs, .wholeWord = search.wholeWord,
                                           .matchCase = search.matchCase});
        EXPECT_EQ(PaneRows(search.pane2 ? 2 : 1), expected) << "searching '" << search.text << "'";
        EXPECT_GT(expected.size(), 2u) << "'" << search.text << "' is found somewhere";
    }
}

TEST_F(FindInFiles, PaneTwoLeavesPaneOneItsRows)
{
    Run({.text = L"needle", .subdirs = false});
    const Rows first = PaneRows(1);
    Run({.text = L"needle_count", .pane2 = true});
    EXPECT_EQ(PaneRows(2), (Rows{L"Search for 'needle_count'", kNeedleEverywhere[8], kFinished}));
    EXPECT_EQ(PaneRows(1), first);
    EXPECT_EQ(SelectedTab(), 3);
}

// Between turns the pane is not drawn at all (Wine's list view would draw its
// scroll bars for each row); at a turn and after the search it is as before,
// and a pane that was hidden stays hidden.
TEST_F(FindInFiles, ThePumpHoldsThePaneUndrawnBetweenTurnsAndLeavesItAsItWas)
{
    static forms::ListView* pane;
    static bool drawnAtTheTurn;
    pane = &output.lvFind[0];
    int ranBefore = 0;
    output.ShowForm();
    for (const bool shown : {true, false}) {
        pane->SetVisible(shown);
        drawnAtTheTurn = !shown;
        {
            workspace::PacedMessagePump pump(pane->hWnd(), [&ranBefore] { ++ranBefore; });
            EXPECT_FALSE(pane->Visible()) << "held, shown " << shown;
            pump.Turn();
            EXPECT_EQ(ranBefore, 0) << "no turn is due yet";
            const UINT_PTR timer =
                SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR, DWORD) { drawnAtTheTurn = pane->Visible(); });
            Sleep(120);
            pump.Turn();
            KillTimer(nullptr, timer);
            EXPECT_EQ(drawnAtTheTurn, shown) << "at the turn";
            EXPECT_EQ(ranBefore, 1) << "just before the turn";
            ranBefore = 0;
            EXPECT_FALSE(pane->Visible()) << "held again, shown " << shown;
        }
        EXPECT_EQ(pane->Visible(), shown) << "after the pump";
    }
}

TEST_F(FindInFiles, AFileOfOneHundredFiftyHitsWritesThemAllThenAborts)
{
    Run({.text = L"straw"});
    const Rows rows = PaneRows(1);
    ASSERT_EQ(rows.size(), 152u);
    for (long line = 1; line <= 150; ++line)
        EXPECT_EQ(rows[line], Hit(InTree(L"many\\many.c"), line, L"int straw" + std::to_wstring(line) + L";"));
    EXPECT_EQ(rows.back(), L"More than 100 instances found; search aborted");
}

TEST_F(FindInFiles, ProjectModeSearchesImplementationAndDefinitionFilesOnly)
{
    MakeProject();
    const fs::path form = folder / "CCircle.form", other = folder / "other.txt";
    fs::copy_file(fs::path(DOCUMENTS_TEST_DATA) / "CCircle.form", form);
    { std::ofstream(other) << "CCircle here too\n"; }
    IDispatch* tree = workspace.tView.Dispatch();
    IDispatch* files = shell::ObjectOf(shell::GetMember(tree, L"files"));
    shell::CallMember(files, L"Add", {com::Variant(form.wstring()), com::Variant(short{3})});
    shell::CallMember(files, L"Add", {com::Variant(other.wstring()), com::Variant(short{4})});

    dialog.InitDialog();
    EXPECT_EQ(dialog.cmbExtension.Text(), L"In all project files (impl. + def)");
    dialog.txtFind.SetText(L"CCircle");
    dialog.txtFind_Change();
    dialog.cbFindWhat[1].SetValue(forms::vbChecked);
    Click(dialog.cmdOK);
    EXPECT_EQ(PaneRows(1), (Rows{L"Search for 'CCircle'", Hit(header.wstring(), 12, L"class CCircle : public CShape {"),
                                 Hit(source.wstring(), 22, L"void CCircle::Draw()"),
                                 Hit(source.wstring(), 26, L"int CCircle::Radius() const"), kFinished}));
}

TEST_F(FindInFiles, InitDialogProposesAndTheBoxesFollowTheirRules)
{
    // No project: the current folder, with its backslash.
    fs::current_path(folder);
    dialog.InitDialog();
    EXPECT_EQ(dialog.Caption(), L"Find in files");
    EXPECT_EQ(dialog.txtWhere.Text(), folder.wstring() + L"\\");
    EXPECT_EQ(dialog.cmbExtension.ListIndex(), 0);
    EXPECT_EQ(dialog.cmbExtension.ListCount(), 12);
    EXPECT_EQ(dialog.cbFindWhat[2].Value(), forms::vbChecked);
    // Project mode: nothing of the Where part can be used.
    for (const forms::Control* control : std::initializer_list<const forms::Control*>{
             &dialog.lblWhere, &dialog.txtWhere, &dialog.cmdSelect, &dialog.cbFindWhat[2]})
        EXPECT_FALSE(control->Enabled());
    EXPECT_FALSE(dialog.cmdOK.Enabled()) << "Search waits for a text";

    // Typing a pattern enables the Where part; picking the first entry disables it again.
    const HWND extensionEdit = GetWindow(dialog.cmbExtension.hWnd(), GW_CHILD);
    SendMessageW(extensionEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    SendMessageW(extensionEdit, WM_CHAR, L'x', 1);
    EXPECT_TRUE(dialog.txtWhere.Enabled());
    EXPECT_TRUE(dialog.cbFindWhat[2].Enabled());
    SendMessageW(dialog.cmbExtension.hWnd(), CB_SETCURSEL, 0, 0);
    SendMessageW(dialog.hWnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(dialog.cmbExtension.hWnd()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(dialog.cmbExtension.hWnd()));
    EXPECT_FALSE(dialog.txtWhere.Enabled());

    // Typing a text enables Search; emptying it disables it.
    const HWND findEdit = GetWindow(dialog.txtFind.hWnd(), GW_CHILD);
    SendMessageW(findEdit, WM_CHAR, L'a', 1);
    EXPECT_TRUE(dialog.cmdOK.Enabled());
    SendMessageW(findEdit, WM_CHAR, VK_BACK, 1);
    EXPECT_FALSE(dialog.cmdOK.Enabled());
    dialog.Unload();

    // With a project, its folder; a selection over lines comes as one line.
    MakeProject();
    documents::frmDocument& code = Open(source);
    com::DispatchDriver(code.tBox.Dispatch())
        .Call(L"SetSelection", {com::Variant(1L), com::Variant(1L), com::Variant(3L), com::Variant(4L), com::Variant(false)});
    const std::wstring selected = code.Editor().SelText();
    ASSERT_NE(selected.find(L'\n'), std::wstring::npos);
    dialog.InitDialog();
    EXPECT_EQ(dialog.txtWhere.Text(), folder.wstring() + L"\\");
    std::wstring oneLine = selected;
    std::erase_if(oneLine, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\t'; });
    EXPECT_EQ(dialog.txtFind.Text(), oneLine);
    EXPECT_TRUE(dialog.cmdOK.Enabled());
}

// The status bar names a file that holds the text when the messages run,
// and one that cannot be read at once, for its error box; never a file
// without the text.
TEST_F(FindInFiles, TheStatusBarNamesOnlyFilesThatMayHoldTheText)
{
    static std::vector<std::wstring> statusTexts;
    statusTexts.clear();
    const auto record = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
        if (message == SB_SETTEXTW && lParam)
            statusTexts.push_back(reinterpret_cast<const wchar_t*>(lParam));
        return DefSubclassProc(window, message, wParam, lParam);
    };
    ASSERT_TRUE(SetWindowSubclass(main.sbStatusBar.hWnd(), record, 1, 0));
    const HANDLE held = CreateFileW(InTree(L"Util.H").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    velkast::testing::DialogResponder responder(L"", IDIGNORE);
    Run({.text = L"needle"});
    CloseHandle(held);
    RemoveWindowSubclass(main.sbStatusBar.hWnd(), record, 1);
    ASSERT_FALSE(statusTexts.empty());
    EXPECT_NE(std::find(statusTexts.begin(), statusTexts.end(), L"Search " + InTree(L"Util.H")), statusTexts.end());
    std::vector<std::wstring> named = {L"Ready"};
    for (const wchar_t* file : {L"main.c", L"Util.H", L"sub\\Deep.C", L"sub\\folder.c\\in.c", L"sub\\inner\\x.c"})
        named.push_back(L"Search " + InTree(file));
    for (const std::wstring& text : statusTexts)
        EXPECT_NE(std::find(named.begin(), named.end(), text), named.end()) << text;
    EXPECT_EQ(statusTexts.back(), L"Ready");
}

TEST_F(FindInFiles, AFileThatCannotBeReadIsReportedAndIgnoreGoesOn)
{
    // Held open without sharing, the file cannot be loaded.
    const HANDLE held = CreateFileW(InTree(L"Util.H").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    velkast::testing::DialogResponder responder(L"", IDIGNORE);
    Run({.text = L"needle", .subdirs = false});
    CloseHandle(held);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_NE(responder.Boxes()[0].text.find(L"Util.H"), std::wstring::npos) << responder.Boxes()[0].text;
    EXPECT_EQ(HitsSorted(PaneRows(1)), Sorted(Rows(kNeedleEverywhere.begin(), kNeedleEverywhere.begin() + 3)));
    EXPECT_EQ(PaneRows(1).back(), kFinished);
}
