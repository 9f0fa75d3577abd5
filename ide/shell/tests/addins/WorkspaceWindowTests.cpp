// The workspace window under Wine with the real class tree, driven through
// the tree's own events (messages to its class and file views): the context
// menus it prepares and pops up, opening files by double-click and Enter,
// the keys, the files it removes, the event handler it finds, its pages and
// its help list; and the context menus' commands of the main window.
#include "AddInFixture.h"

#include "LateBound.h"
#include "TreeReader.h"

#include "frmBrowseForFolder.h"

#include "clsDocuments.h"
#include "frmDocument.h"

#include "Application.h"
#include "Bstr.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::com::Variant;
namespace tree = codescan::win::testing;

namespace {

// Builds a small project of three files in the running IDE and works the workspace window through
// window messages and direct calls. Each test calls Start first, which fills the project, finds
// the two tree views and hooks the context menus. A helper then selects a node, sends the message
// and lets the queue run. The tests read the outcome from the recorded menus, the add-in's events,
// the answered message boxes, the code windows and the files' times. Line numbers in the
// expectations come from the two texts below.
constexpr wchar_t kHeader[] = L"class CA {\r\npublic:\r\n    void Run();\r\n    void Stop();\r\n    int m_count;\r\n};\r\n"
                              L"class CB {\r\n    void Go();\r\n};\r\n";
constexpr wchar_t kSource[] = L"#include \"a.h\"\r\n\r\nvoid CA::Run()\r\n{\r\n}\r\n\r\nvoid CA::Stop()\r\n{\r\n}\r\n";

void WriteText(const fs::path& file, const std::wstring& text)
{
    // Binary mode keeps each CR LF as it is; text mode would write CR CR LF and could shift the
    // expected line numbers.
    std::ofstream(file, std::ios::binary) << com::AnsiFromWide(text);
}

// Lets messages run until the condition holds, for at most the bound.
template <class Condition>
bool PumpUntil(Condition condition, std::chrono::milliseconds bound = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    // The condition is tested before the clock, so one that already holds succeeds whatever the
    // bound. One that is always false turns the call into a plain wait for the whole bound.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        forms::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The captions of a menu's items as the system shows them; separators "-".
std::vector<std::wstring> MenuTexts(HMENU menu)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        // The call overwrites cch with the length of the text it found, so the structure is set up
        // anew for each item.
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 256;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        texts.push_back((info.fType & MFT_SEPARATOR) ? L"-" : text);
    }
    return texts;
}

// The year is precise enough, because the tests first set the file back to 2001: a write since
// then gives a later year.
long LastWriteYear(const fs::path& file)
{
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                0, nullptr);
    FILETIME written{};
    GetFileTime(handle, nullptr, nullptr, &written);
    CloseHandle(handle);
    SYSTEMTIME time{};
    FileTimeToSystemTime(&written, &time);
    return time.wYear;
}

void SetTimesToYear2001(const fs::path& file)
{
    HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    // The fields run year, month, day of the week, day, hour: this is noon UTC on 1 January 2001.
    SYSTEMTIME time{2001, 1, 1, 1, 12, 0, 0, 0};
    FILETIME old{};
    SystemTimeToFileTime(&time, &old);
    SetFileTime(handle, &old, &old, &old);
    CloseHandle(handle);
}

// Fixture for the tests below. It keeps the project's paths, the two tree views and what the menus
// showed; TearDown removes the timer and the handlers that Start installed.
class WorkspaceWindow : public AddInTest {
protected:
    void SetUp() override
    {
        AddInTest::SetUp();
        WriteList({kLogger});
    }

    void TearDown() override
    {
        // A timer without a window belongs to the thread, so it would go on closing menus in later
        // tests.
        if (menuCloser)
            KillTimer(nullptr, menuCloser);
        // The handlers hold a pointer to this fixture and must not stay on the menus once it is
        // gone.
        for (forms::Menu* menu : {&main.mnuPopup1, &main.im_classmenu, &main.mnuPopup1Add})
            menu->Click = nullptr;
        AddInTest::TearDown();
    }

    // The IDE with a project of the logger's id: a.h (CA and CB), a.cpp
    // (CA's functions) and readme.txt, in that order.
    void Start()
    {
        LoadIde();
        project = MakeProject(L"work", kLoggerId);
        header = folder / L"a.h";
        source = folder / L"a.cpp";
        readme = folder / L"readme.txt";
        WriteText(header, kHeader);
        WriteText(source, kSource);
        WriteText(readme, L"read me\r\n");
        const Variant files = GetMember(Tree(), L"files");
        // The order matters, since the tests read a.h as item 1 and a.cpp as item 2. The second
        // argument is the kind: 1 puts a.cpp into the Implementation group and 4 puts readme.txt
        // into the Other group.
        CallMember(ObjectOf(files), L"Add", {Variant(header.wstring()), Variant(short{2})});
        CallMember(ObjectOf(files), L"Add", {Variant(source.wstring()), Variant(short{1})});
        CallMember(ObjectOf(files), L"Add", {Variant(readme.wstring()), Variant(short{4})});
        CallMember(Tree(), L"Save");
        HWND inner = GetWindow(workspace.tView.Window(), GW_CHILD);
        ASSERT_TRUE(inner);
        // The views are told apart by visibility alone, which holds only while the Classes page is
        // the one showing: the visible child is the class view, the hidden one the file view.
        for (HWND child = GetWindow(inner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            (IsWindowVisible(child) ? classView : fileView) = child;
        ASSERT_TRUE(classView && fileView);
        // A menu that pops up is read as it opens and closed by a timer that
        // runs inside its modal loop.
        for (forms::Menu* menu : {&main.mnuPopup1, &main.im_classmenu, &main.mnuPopup1Add}) {
            menu->Click = [this, menu] {
                // The names pile up over the test, whereas popupTexts keeps only the items of the
                // latest menu.
                popups.push_back(menu->Name());
                popupTexts = MenuTexts(menu->SubMenu());
            };
        }
        menuCloser = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
        // Loading already raises events at the add-in; dropping them lets a test compare EventIds
        // with just the events it causes.
        calls.clear();
    }

    // Expands the class as well, so that its members can be looked up beneath the returned node.
    HTREEITEM ClassNode(const char* name)
    {
        HTREEITEM node = tree::ChildNamed(classView, tree::FirstRootNode(classView), name);
        tree::ExpandByUser(classView, node);
        return node;
    }

    HTREEITEM FileNode(const char* group, const char* name)
    {
        HTREEITEM groupNode = tree::ChildNamed(fileView, tree::FirstRootNode(fileView), group);
        tree::ExpandByUser(fileView, groupNode);
        return tree::ChildNamed(fileView, groupNode, name);
    }

    // A mouse button released on the selected node, as the tree raises it.
    void Release(HWND view, HTREEITEM node, UINT message)
    {
        ASSERT_TRUE(node);
        // The point (2, 2) sent below is the same for each node, so it is the selection that tells
        // the window which one is meant.
        tree::SelectNode(view, node);
        SendMessageW(view, message, 0, MAKELPARAM(2, 2));
        forms::DoEvents();
    }

    // A double-click on the node as the mouse gives it: the view's press
    // takes the release into a loop of its own, which the queue holds ready.
    void DoubleClickAsTheMouse(HWND view, HTREEITEM node)
    {
        // TVM_GETITEMRECT reads the item's handle from the start of the same rectangle that it
        // then fills; TRUE asks for the bounds of the text only.
        RECT item{};
        *reinterpret_cast<HTREEITEM*>(&item) = node;
        ASSERT_TRUE(SendMessageW(view, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&item)));
        // Two pixels into the text and halfway down: a top of 16 and a bottom of 32 give a height
        // of 24.
        const LPARAM at = MAKELPARAM(item.left + 2, (item.top + item.bottom) / 2);
        PostMessageW(view, WM_LBUTTONUP, 0, at);
        SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(view, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        SendMessageW(view, WM_LBUTTONUP, 0, at);
        forms::DoEvents();
    }

    // Sends the double-click message alone, for a node that is already selected;
    // DoubleClickAsTheMouse goes through the presses and releases too.
    void DoubleClick(HWND view)
    {
        SendMessageW(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
        forms::DoEvents();
    }

    void Key(HWND view, WPARAM key)
    {
        SendMessageW(view, WM_KEYDOWN, key, 1);
        // A message that is sent does not pass TranslateMessage, which would normally make the
        // character for Enter, so it is sent by hand.
        if (key == VK_RETURN)
            SendMessageW(view, WM_CHAR, key, 1);
        forms::DoEvents();
    }

    void ShowFilesPage()
    {
        // Pages count from 1, and Files is the second after Classes.
        workspace.tTab.SetSelectedItem(2);
        ASSERT_TRUE(IsWindowVisible(fileView));
    }

    // The code window of the file once its caret reached the line.
    bool OpenAtLine(const fs::path& file, long line)
    {
        // The document is looked up anew on each turn, since it may appear only while messages
        // run.
        return PumpUntil([&] {
            documents::frmDocument* w = documents::Documents().FindDocument(file.wstring());
            return w && w->Visible() && w->Editor().LineNum() == line;
        });
    }

    // A hidden item gives a fixed word instead of its Tag, so a path left over from an earlier
    // menu cannot pass for a current entry.
    std::wstring Goto(int i) { return main.im_class_goto(i).Visible() ? main.im_class_goto(i).Tag : L"<hidden>"; }

    void Command(forms::Menu& item)
    {
        // A WM_COMMAND with a zero high word and no control is what a pick from the menu sends.
        SendMessageW(main.hWnd(), WM_COMMAND, item.CommandId(), 0);
        forms::DoEvents();
    }

    fs::path project, header, source, readme;
    HWND classView = nullptr, fileView = nullptr;
    std::vector<std::wstring> popups;
    std::vector<std::wstring> popupTexts;
    UINT_PTR menuCloser = 0;
};

TEST_F(WorkspaceWindow, ClassMenuListsTheFilesOfTheSelectedClassOrMember)
{
    Start();
    Release(classView, tree::FirstRootNode(classView), WM_RBUTTONUP);
    EXPECT_TRUE(popups.empty()) << "no menu on the project node";

    Release(classView, ClassNode("CA"), WM_RBUTTONUP);
    ASSERT_EQ(popups, std::vector<std::wstring>{L"im_classmenu"});
    EXPECT_EQ(popupTexts, (std::vector<std::wstring>{L"Add &function", L"Add &variable", L"-", L"a.cpp", L"a.h"}));
    // For a class the Tag is the bare path, without a line, and a.cpp is listed before a.h.
    EXPECT_EQ(Goto(0), source.wstring());
    EXPECT_EQ(Goto(1), header.wstring());
    EXPECT_EQ(main.im_class_goto(0).Caption(), L"a.cpp");
    EXPECT_TRUE(main.im_class_sep.Visible());

    Release(classView, ClassNode("CB"), WM_RBUTTONUP);
    EXPECT_EQ(popupTexts, (std::vector<std::wstring>{L"Add &function", L"Add &variable", L"-", L"a.h"}));
    EXPECT_EQ(Goto(0), header.wstring());
    EXPECT_EQ(Goto(1), L"<hidden>");

    // The header comes first in the project; a double-click opens the source.
    Release(classView, tree::ChildNamed(classView, ClassNode("CA"), "Run"), WM_RBUTTONUP);
    EXPECT_EQ(Goto(0), header.wstring() + L"!!3");
    EXPECT_EQ(Goto(1), source.wstring() + L"!!3");
    EXPECT_EQ(main.im_class_goto(1).Caption(), L"a.cpp");
    EXPECT_EQ(workspace.OpenTargetFile, source.wstring());
    EXPECT_EQ(workspace.OpenTargetKind, 0);

    Release(classView, tree::ChildNamed(classView, ClassNode("CA"), "m_count"), WM_RBUTTONUP);
    // A variable has only its declaration in the header, so the second entry must be hidden again
    // after Run's menu used it.
    EXPECT_EQ(Goto(0), header.wstring() + L"!!5");
    EXPECT_EQ(Goto(1), L"<hidden>");
    // CA, CB, Run and m_count make four; the project node added none.
    EXPECT_EQ(popups.size(), 4u);

    // Insert pops the class menu up for the selection.
    Key(classView, VK_INSERT);
    EXPECT_EQ(popups.back(), L"im_classmenu");
    EXPECT_EQ(popups.size(), 5u);

    // The tree's tooltip shows in the classes view only.
    workspace.tView_ToolTipChanged(L"void Run()");
    EXPECT_EQ(workspace.tView.ToolTipText(), L"void Run()");
    ShowFilesPage();
    workspace.tView_ToolTipChanged(L"void Run()");
    EXPECT_EQ(workspace.tView.ToolTipText(), L"");
}

TEST_F(WorkspaceWindow, EditMenuOpenedInTheWorkspaceDisablesItsEditingItems)
{
    Start();
    // An open code window enables the editing items first. Without that step, finding them
    // disabled later would prove nothing.
    ASSERT_NE(documents::Documents().GetDoc(source.wstring(), true), nullptr);
    main.mnuEdit.Click();
    ASSERT_TRUE(main.mnuEditSelectAll.Enabled()) << "the code window's items";
    // Moving the focus to the tree is the only change between the two openings of the menu, so it
    // alone must account for the difference.
    SetFocus(classView);
    main.mnuEdit.Click();
    for (forms::Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuEditPaste, &main.mnuEditFind,
                              &main.mnuEditFindNext, &main.mnuEditReplace, &main.mnuEditGoto, &main.mnuEditSelectAll,
                              &main.mnuEditDelete, &main.mnuEditZoom, &main.mnuEditDuplicate})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    EXPECT_TRUE(main.mnuBookmarks.Enabled()) << "not an item of the workspace";
}

TEST_F(WorkspaceWindow, DoubleClickAndEnterOpenTheRightFileAndLine)
{
    Start();
    Release(classView, ClassNode("CA"), WM_LBUTTONUP);
    DoubleClick(classView);
    EXPECT_EQ(documents::Documents().FindDocument(source.wstring()), nullptr) << "a class node opens nothing";

    Release(classView, tree::ChildNamed(classView, ClassNode("CA"), "Stop"), WM_LBUTTONUP);
    DoubleClick(classView);
    EXPECT_TRUE(OpenAtLine(source, 7));
    EXPECT_EQ(workspace.OpenTargetLine, 7);

    tree::SelectNode(classView, tree::ChildNamed(classView, ClassNode("CA"), "m_count"));
    Key(classView, VK_RETURN);
    EXPECT_TRUE(OpenAtLine(header, 5));
    // Neither the left button nor Enter may bring up a context menu.
    EXPECT_TRUE(popups.empty());
}

// The node is not selected beforehand, unlike in the other tests: the mouse messages themselves
// have to select the file and open it.
TEST_F(WorkspaceWindow, OneDoubleClickOnAFileOpensIt)
{
    Start();
    ShowFilesPage();
    DoubleClickAsTheMouse(fileView, FileNode("Implementation", "a.cpp"));
    EXPECT_TRUE(OpenAtLine(source, 1));
}

TEST_F(WorkspaceWindow, FileMenuFollowsTheSelectedFile)
{
    Start();
    ShowFilesPage();
    Release(fileView, tree::FirstRootNode(fileView), WM_RBUTTONUP);
    EXPECT_TRUE(popups.empty()) << "no menu without a selected file";
    // No menu came up, yet its items are already prepared: those that need a file are hidden.
    EXPECT_FALSE(main.mnuPopup1Remove.Visible());
    EXPECT_FALSE(main.mnuPopup1Sep.Visible());

    Release(fileView, FileNode("Implementation", "a.cpp"), WM_RBUTTONUP);
    ASSERT_EQ(popups, std::vector<std::wstring>{L"mnuPopup1"});
    EXPECT_EQ(popupTexts, (std::vector<std::wstring>{L"&Save", L"&Touch file", L"&Add file", L"-",
                                                     L"&Present in Class View", L"-", L"&Remove file",
                                                     L"&Change file path", L"&Properties"}));
    EXPECT_TRUE(main.mnuPopup1_Content.Checked());
    EXPECT_TRUE(main.mnuPopup1AddDef.Visible());
    EXPECT_EQ(workspace.OpenTargetFile, source.wstring());

    Release(fileView, FileNode("Other", "readme.txt"), WM_RBUTTONUP);
    // For a file of the Other group the class view entry is gone together with one separator, so
    // two separators do not meet.
    EXPECT_EQ(popupTexts, (std::vector<std::wstring>{L"&Save", L"&Touch file", L"&Add file", L"-", L"&Remove file",
                                                     L"&Change file path", L"&Properties"}));
    EXPECT_EQ(workspace.OpenTargetKind, 2);

    // Insert opens the menu for adding files here, while on the classes page it opens the class
    // menu.
    Key(fileView, VK_INSERT);
    EXPECT_EQ(popups.back(), L"mnuPopup1Add");
    EXPECT_EQ(popupTexts, (std::vector<std::wstring>{L"&Implementation", L"&Definition", L"&Form", L"&Other"}));
}

TEST_F(WorkspaceWindow, DeleteAsksAndOnYesTellsTheAddInAndSaves)
{
    Start();
    ShowFilesPage();
    tree::SelectNode(fileView, FileNode("Other", "readme.txt"));
    {
        // Each responder has a scope of its own, so its list holds only the boxes of one answer.
        velkast::testing::DialogResponder responder(L"", IDNO);
        Key(fileView, VK_DELETE);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Remove file " + readme.wstring() + L" ?");
        EXPECT_EQ(responder.Boxes()[0].title, L"Velkast");
    }
    // After No the add-in must not hear of a removal.
    EXPECT_TRUE(EventIds().empty());
    // Dated back before the second try, so that saving the project shows in the file's time.
    SetTimesToYear2001(project);
    {
        velkast::testing::DialogResponder responder(L"", IDYES);
        Key(fileView, VK_DELETE);
        EXPECT_EQ(responder.Boxes().size(), 1u);
    }
    ASSERT_EQ(EventIds(), std::vector<long>{17});
    EXPECT_EQ(Events()[0].texts[0], readme.wstring());
    EXPECT_GT(LastWriteYear(project), 2001) << "the project is saved";
    // Two of the three files from Start remain.
    EXPECT_EQ(LongOf(GetMember(ObjectOf(GetMember(Tree(), L"files")), L"Count")), 2);
}

// The folder on drive Z:, which the prefix maps to the Linux root.
std::wstring OnDriveZ(const fs::path& folder)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    // The function is exported by Wine only. Elsewhere the lookup gives null and the result is
    // empty, which the caller asserts against.
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        return {};
    char* name = unixName(folder.c_str());
    // A Unix name such as /tmp/work becomes Z:/tmp/work here and Z:\tmp\work once the slashes are
    // turned.
    std::wstring path = L"Z:" + com::WideFromAnsi(name);
    // Wine allocates the name on the process heap and leaves it to the caller to free.
    HeapFree(GetProcessHeap(), 0, name);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// Picks the folder in "Choose folder" once it is up, and presses OK.
void PickFolderWhenShown(const std::wstring& target)
{
    // Static because the callback captures nothing and runs after this function has returned. A
    // second call would replace the text, so only one pick can be waiting at a time.
    static std::wstring pending;
    pending = target;
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR timer, DWORD) {
        for (forms::Form* form : forms::Forms()) {
            auto* dialog = dynamic_cast<frmBrowseForFolder*>(form);
            if (dialog && dialog->Visible()) {
                // Stopped before OK is pressed, so the folder is picked once. The id comes from
                // the callback, as the system chooses it for a timer without a window.
                KillTimer(nullptr, timer);
                dialog->lstFolder.SetPath(pending);
                // Posted, not sent, so that the callback returns to the dialog's message loop
                // before the button is handled.
                PostMessageW(dialog->cmdOK.hWnd(), BM_CLICK, 0, 0);
                return;
            }
        }
    });
}

TEST_F(WorkspaceWindow, ChangeFilePathStoresTheFolderRelativeToTheProject)
{
    Start();
    ShowFilesPage();
    fs::create_directory(folder / L"src");
    // The same folder under another drive letter, so its path shares no beginning with the
    // project's.
    const std::wstring driveZ = OnDriveZ(folder);
    ASSERT_FALSE(driveZ.empty());
    struct Case { std::wstring folder, stored; };
    // The cases build on each other, as each moves the file from where the last one left it. A
    // folder at or below the project's is stored relative to it, while the Z: spelling of the same
    // folder is stored in full.
    const Case cases[] = {
        {(folder / L"src").wstring(), L"src\\a.cpp"},
        {folder.wstring(), L"a.cpp"},
        {driveZ, driveZ + L"\\a.cpp"},
    };
    std::wstring oldPath = source.wstring();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // The project keeps the move once saved; loaded again, the tree's
        // node names the file as the project stores it.
        CallMember(Tree(), L"Save");
        workspace.CloseProject();
        ASSERT_TRUE(workspace.LoadProject(project.wstring()));
        // The condition never holds, so this simply lets messages run for 300 milliseconds after
        // loading.
        PumpUntil([] { return false; }, std::chrono::milliseconds(300));
        ShowFilesPage();
        HTREEITEM sources = tree::ChildNamed(fileView, tree::FirstRootNode(fileView), "Implementation");
        tree::ExpandByUser(fileView, sources);
        ASSERT_EQ(tree::ChildNodes(fileView, sources).size(), 1u);
        tree::SelectNode(fileView, tree::ChildNodes(fileView, sources)[0]);
        calls.clear();
        // Armed before the command, because the dialog comes up and has to be answered while
        // Command is still running.
        PickFolderWhenShown(c.folder);
        velkast::testing::DialogResponder responder(L"", IDYES);
        Command(main.mnuPopup1Change);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, oldPath + L"\r\nDo you want to change the PATH of this file?");
        // Item 2 is a.cpp, the second file that Start added.
        const com::Variant file = GetMember(ObjectOf(GetMember(Tree(), L"files")), L"item", {Variant(2L)});
        EXPECT_EQ(_wcsicmp(TextOf(GetMember(ObjectOf(file), L"RelativeFilename")).c_str(), c.stored.c_str()), 0)
            << TextOf(GetMember(ObjectOf(file), L"RelativeFilename"));
        // The add-in sees a move as two events: 17, which a removal also raises, with the old full
        // path, then 16 with the newly stored path and the kind 1.
        ASSERT_EQ(EventIds(), (std::vector<long>{17, 16}));
        EXPECT_EQ(Events()[0].texts[0], oldPath);
        EXPECT_EQ(_wcsicmp(Events()[1].texts[0].c_str(), c.stored.c_str()), 0) << Events()[1].texts[0];
        EXPECT_EQ(Events()[1].texts[1], L"1");
        // Read back from the model in full, as the next round's question and its event 17 must
        // name this path.
        oldPath = TextOf(GetMember(ObjectOf(file), L"FileName"));
    }
}

TEST_F(WorkspaceWindow, OtherFileGoesToTheAddInFirst)
{
    Start();
    ShowFilesPage();
    // The answer "1" means that the add-in has dealt with the file, so no code window may open for
    // it.
    Answer(L"Logger", 134, Variant(L"1"));
    Release(fileView, FileNode("Other", "readme.txt"), WM_LBUTTONUP);
    DoubleClick(fileView);
    ASSERT_EQ(EventIds(), std::vector<long>{134});
    EXPECT_EQ(Events()[0].texts[0], readme.wstring());
    EXPECT_EQ(documents::Documents().FindDocument(readme.wstring()), nullptr);

    Answer(L"Logger", 134, Variant(L"0"));
    DoubleClick(fileView);
    // Only a lower bound, because opening the file may raise further events. The list was not
    // cleared, so the second double-click's event is at index 1.
    ASSERT_GE(EventIds().size(), 2u);
    EXPECT_EQ(EventIds()[1], 134);
    EXPECT_TRUE(OpenAtLine(readme, 1)) << "any other answer opens it as a code file";
}

TEST_F(WorkspaceWindow, ViewEventSearchesADirtyEditorForTheWholeEventText)
{
    Start();
    // A handler the model knows opens at its line.
    workspace.ViewEvent(L"CA", L"Stop(void)");
    EXPECT_TRUE(OpenAtLine(source, 7));

    documents::frmDocument* w = documents::Documents().FindDocument(source.wstring());
    ASSERT_NE(w, nullptr);
    w->Editor().SetSelection(1, 1, 1, 1, true);
    w->Editor().SetSelText(L"\r\n\r\nvoid CA::OnClick(int x)\r\n{\r\n}\r\n");
    ASSERT_TRUE(w->Editor().Dirty());
    workspace.ViewEvent(L"CA", L"OnClick(int x)");
    EXPECT_TRUE(OpenAtLine(source, 3));

    velkast::testing::DialogResponder responder(L"");
    // No class CX exists, so the search ends in a message and opens nothing.
    workspace.ViewEvent(L"CX", L"OnClick");
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Can not find file where class 'CX' is defined!\r\nThere could be syntax error "
                                         L"in the source code. Please choose VIEW - REFRESH option");
}

TEST_F(WorkspaceWindow, PropertiesPageIsAddedOnceAndRemovedOnce)
{
    Start();
    const auto pages = [this] {
        std::vector<std::wstring> keys;
        for (long i = 1; i <= workspace.tTab.TabCount(); ++i)
            keys.push_back(workspace.tTab.Tabs(i).Key());
        return keys;
    };
    const std::vector<std::wstring> four = {L"Classes", L"Files", L"Toolbox", L"Help"};
    EXPECT_EQ(pages(), four);
    // The repeated values check that setting "1" twice adds one page only, and that setting "0"
    // twice does not fail on a page already gone.
    for (const wchar_t* setting : {L"1", L"1", L"0", L"0", L"1"}) {
        documents::Documents().PutSettings(L"PROPERTIES_WINDOW_AS_TAB", setting);
        // Help is selected first, so that index 1 afterwards shows that the change itself went
        // back to the first page.
        workspace.SelectHelpTab();
        workspace.DockablePropChanged();
        std::vector<std::wstring> expected = four;
        if (*setting == L'1')
            expected.push_back(L"Properties");
        EXPECT_EQ(pages(), expected) << setting;
        EXPECT_EQ(workspace.tTab.SelectedItem()->Index(), 1) << setting;
        EXPECT_TRUE(workspace.tView.Visible());
        EXPECT_FALSE(workspace.helpBox.Visible());
    }
    EXPECT_EQ(workspace.tTab.Tabs(L"Properties").Caption(), L"Props");
    workspace.SelectPropTab();
    EXPECT_TRUE(workspace.propBox.Visible());
    EXPECT_FALSE(workspace.tView.Visible());
    documents::Documents().PutSettings(L"PROPERTIES_WINDOW_AS_TAB", L"0");
    workspace.DockablePropChanged();
    workspace.SelectPropTab();
    EXPECT_TRUE(workspace.tView.Visible()) << "a missing page leaves the selected one";
    workspace.SelectToolboxTab();
    EXPECT_TRUE(workspace.m_toolbox.Visible());
    EXPECT_FALSE(workspace.HelpIsSelected());
    workspace.SelectHelpTab();
    EXPECT_TRUE(workspace.HelpIsSelected());
    EXPECT_TRUE(workspace.helpBox.Visible());
}

// One help row per array row: text (i, 1), file (i, 2).
com::Variant HelpRows(const std::vector<std::pair<std::wstring, std::wstring>>& rows)
{
    // Rows and columns are used from 1, so each dimension has one element more and index 0 stays
    // empty: two rows make a 3 by 3 array.
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows.size() + 1), 0}, {3, 0}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (size_t i = 0; i < rows.size(); ++i) {
        for (long j : {1L, 2L}) {
            LONG at[] = {static_cast<LONG>(i + 1), j};
            Variant value(j == 1 ? rows[i].first : rows[i].second);
            // The array stores a copy, so the local value may go at the end of each turn.
            SafeArrayPutElement(array, at, const_cast<VARIANT*>(&value.Get()));
        }
    }
    com::Variant result;
    V_VT(result.Receive()) = VT_ARRAY | VT_VARIANT;
    // From here the array belongs to the variant, which is why it is not destroyed in this
    // function.
    V_ARRAY(const_cast<VARIANT*>(&result.Get())) = array;
    return result;
}

TEST_F(WorkspaceWindow, HelpRowsComeFromTheAddInAndAnEmptyTagIsIgnored)
{
    // Set before Start, since the rows are asked for while the IDE loads.
    Answer(L"Logger", 167, HelpRows({{L"Class library", L"c:\\help\\classlib.chm"}, {L"Nothing", L""}}));
    Start();
    ASSERT_EQ(workspace.liHelp.ItemCount(), 2);
    EXPECT_EQ(workspace.liHelp.ListItems(1).Text(), L"Class library");
    EXPECT_EQ(workspace.liHelp.ListItems(1).Tag, L"c:\\help\\classlib.chm");
    workspace.SelectHelpTab();

    // A link under the mouse is blue; an action on an entry resets them.
    workspace.MouseOverHelpButton(1);
    EXPECT_EQ(workspace.HelpButtonColour(1), RGB(0, 0, 255));
    EXPECT_EQ(workspace.HelpButtonColour(0), RGB(0, 0, 0));
    workspace.liHelp.ListItems(1).SetSelected(false);
    workspace.liHelp.ListItems(2).SetSelected(true);
    // Clicks each link as its parent would be told of it, while the selected entry has an empty
    // Tag. The colour checked below must still be blue, as no action took place.
    for (forms::Label& link : workspace.lblHelpButton)
        SendMessageW(workspace.helpBox.hWnd(), WM_COMMAND, MAKEWPARAM(link.ControlId(), STN_CLICKED),
                     reinterpret_cast<LPARAM>(link.hWnd()));
    workspace.PresentHelpContext();
    EXPECT_EQ(workspace.HelpButtonColour(1), RGB(0, 0, 255)) << "an entry without a file is ignored";
    workspace.liHelp.ListItems(2).SetSelected(false);
    workspace.liHelp.ListItems(1).SetSelected(true);
    // Now the selected entry has a file, so the action goes through and the link turns black
    // again.
    workspace.PresentSearch();
    EXPECT_EQ(workspace.HelpButtonColour(1), RGB(0, 0, 0));
}

TEST_F(WorkspaceWindow, ContextCommandsSaveTouchPresentAndGoto)
{
    Start();
    // Save on a read-only project file. A user with every right (as tests
    // may run) writes read-only files all the same: the file is also held
    // open without sharing, as another program would.
    SetFileAttributesW(project.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        const HANDLE held = CreateFileW(project.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        velkast::testing::DialogResponder responder(L"");
        Command(main.mnuPopup1Save);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Error during saving project; project NOT saved");
        EXPECT_EQ(responder.Boxes()[0].title, L"Velkast");
        // Released before the later steps, which have to write the project file again.
        CloseHandle(held);
    }
    SetFileAttributesW(project.c_str(), FILE_ATTRIBUTE_NORMAL);

    // Goto a file that is gone: the code window offers to create it first.
    const std::wstring missing = (folder / L"gone.cpp").wstring();
    // The Tag is set by hand in the form the class menu gives it, a path, "!!" and a line, so no
    // menu has to be opened first.
    main.im_class_goto(0).Tag = missing + L"!!4";
    {
        velkast::testing::DialogResponder responder(L"", IDNO);
        Command(main.im_class_goto(0));
        // The first box is the offer to create the file; No leads to the second, which reports
        // that it cannot be opened.
        ASSERT_EQ(responder.Boxes().size(), 2u);
        EXPECT_EQ(responder.Boxes()[1].text, L"Unable to open '" + missing + L"'");
        EXPECT_FALSE(fs::exists(missing));
    }
    // Goto a path with a line.
    main.im_class_goto(1).Tag = header.wstring() + L"!!5";
    Command(main.im_class_goto(1));
    EXPECT_TRUE(OpenAtLine(header, 5));

    // Touch and Present act on the selected file.
    ShowFilesPage();
    tree::SelectNode(fileView, FileNode("Implementation", "a.cpp"));
    SetTimesToYear2001(source);
    Command(main.mnuPopup1Touch);
    EXPECT_GT(LastWriteYear(source), 2001);

    const auto present = [this] {
        return FlagOf(GetMember(ObjectOf(CallMember(Tree(), L"GetSelectedFile")), L"PresentContent"));
    };
    ASSERT_TRUE(present());
    // The flag starts out true, so the first command clears it and the second sets it again.
    for (const bool expected : {false, true}) {
        // Set back on each turn, or the second save could not be told from the first.
        SetTimesToYear2001(project);
        Command(main.mnuPopup1_Content);
        EXPECT_EQ(present(), expected);
        EXPECT_GT(LastWriteYear(project), 2001) << "saved each time";
    }

    // The shell's properties sheet of the file, shown (and cancelled) five
    // times, leaves no process handle behind.
    {
        velkast::testing::DialogResponder responder(L"");
        DWORD before = 0, after = 0;
        GetProcessHandleCount(GetCurrentProcess(), &before);
        for (int i = 0; i < 5; ++i)
            Command(main.mnuPopup1Properties);
        forms::DoEvents();
        GetProcessHandleCount(GetCurrentProcess(), &after);
        // The limit leaves room for a few handles that have nothing to do with the sheet; one lost
        // per showing would reach before + 5 and fail.
        EXPECT_LT(after, before + 5);
        EXPECT_TRUE(responder.Boxes().empty());
    }

    // Add function and Add variable send the selected class.
    workspace.SelectClassTab();
    tree::SelectNode(classView, ClassNode("CA"));
    calls.clear();
    Command(main.im_class_addf);
    Command(main.im_class_addv);
    ASSERT_EQ(EventIds(), (std::vector<long>{66, 67}));
    // Masking the flag accepts the class object passed either by value or by reference.
    EXPECT_EQ(Events()[0].types[0] & ~VT_BYREF, VT_DISPATCH);
}

}
