// The Window menu, menu states and command routing with real MDI children:
// entries read back with the menu API, commands sent as WM_COMMAND.
#include "DocumentCommands.h"
#include "MainMenuHelpers.h"
#include "MenuItemState.h"
#include "WindowHelpers.h"
#include "frmMain.h"

#include "Application.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

using namespace velkast::shell;
using namespace velkast::forms;

namespace {

// A code window as the main window sees it: a child tagged "doc" that runs
// the commands routed to it, with nothing selected and no bookmark.
class RecordingDocument : public Form, public DocumentCommands {
public:
    explicit RecordingDocument(const std::wstring& name)
        : Form(L"frmDocument", FormDesign{name, 0, 0, 5000, 4000, vbSizable, true})
    {
        Tag = L"doc";
    }
    // The names of the routed commands in order of arrival, which the tests compare as a whole.
    std::vector<std::wstring> commands;
    void ExecuteMenuCommand(const std::wstring& MenuName) override { commands.push_back(MenuName); }
    // Runs when the main window refreshes its Edit menu. It only turns items off, so what a code
    // window does allow has to be enabled by the main window.
    void UpdateEditMenu(frmMain& main) override
    {
        for (Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuBookNext, &main.mnuBookPrev, &main.mnuBookClear})
            EnableMainMenu(*item, false);
    }
    bool SaveDocument() override { return true; }
    bool SaveDocumentAs(const std::wstring&) override { return false; }
    std::wstring DocumentFileName() const override { return {}; }

protected:
    void Form_Activate() override
    {
        // The notice is posted, not sent, so the main window learns of the activation only when
        // messages are next pumped. The last parameter is -1 for a code window and 1 for a
        // designer.
        PostMessageW(MDIForm::Instance()->hWnd(), kChildActivationMessage, reinterpret_cast<WPARAM>(hWnd()), -1);
    }
};

// The designer counterpart of RecordingDocument, told apart by its tag "form". It leaves the Edit
// menu untouched, so the states seen while it is active are the main window's own doing.
class RecordingDesigner : public Form, public DocumentCommands {
public:
    explicit RecordingDesigner(const std::wstring& name) : Form(L"frmDocForm", FormDesign{name, 0, 0, 5000, 4000, vbSizable, true})
    {
        Tag = L"form";
    }
    std::vector<std::wstring> commands;
    void ExecuteMenuCommand(const std::wstring& MenuName) override { commands.push_back(MenuName); }
    void UpdateEditMenu(frmMain&) override {}
    bool SaveDocument() override
    {
        // Saving arrives as a direct call and not as a menu name, so it is noted here to show up
        // among the commands.
        commands.push_back(L"SaveDocument");
        return true;
    }
    bool SaveDocumentAs(const std::wstring&) override { return false; }
    std::wstring DocumentFileName() const override { return {}; }

protected:
    void Form_Activate() override
    {
        PostMessageW(MDIForm::Instance()->hWnd(), kChildActivationMessage, reinterpret_cast<WPARAM>(hWnd()), 1);
    }
};

class WindowMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().Title = L"VelkastShellTests";
        main.Show();
    }
    // The child windows are locals of the test bodies, so they are destroyed before the main
    // window is unloaded here.
    void TearDown() override { main.Unload(); }

    // Reads the real menu by command identifier. The buffer starts zeroed, so an entry the menu
    // does not hold reads as an empty string.
    std::wstring EntryText(int index)
    {
        wchar_t text[256] = {};
        GetMenuStringW(GetMenu(main.hWnd()), main.mnuWindowEl(index).CommandId(), text, 256, MF_BYCOMMAND);
        return text;
    }
    static bool Grayed(const Menu& item) { return velkast::shell::testing::Grayed(item); }
    // Sends what Windows sends for a chosen item, without opening the menu. DoEvents then lets
    // posted activation notices arrive, so states and entries are current on return.
    void Command(const Menu& item)
    {
        SendMessageW(main.hWnd(), WM_COMMAND, item.CommandId(), 0);
        DoEvents();
    }
    // Pumping messages here delivers the activation notice posted by the child; without it the
    // main window would lag behind by one window.
    void Open(Form& child)
    {
        child.Show();
        DoEvents();
    }

    frmMain main;
};

}

TEST_F(WindowMenu, ListsThreeCodeWindowsTopmostFirstAndRoutesToTheActiveOne)
{
    RecordingDocument a(L"a.cpp"), b(L"b.h"), c(L"c.cpp");
    for (RecordingDocument* document : {&a, &b, &c})
        Open(*document);
    // The windows were opened in the order a, b, c, so the entries run the other way, numbered
    // from 1 while the indexes start at 0.
    EXPECT_EQ(EntryText(0), L"&1 c.cpp");
    EXPECT_EQ(EntryText(1), L"&2 b.h");
    EXPECT_EQ(EntryText(2), L"&3 a.cpp");
    EXPECT_FALSE(main.mnuWindowEl(3).Visible());
    EXPECT_TRUE(main.mnuWindowSep.Visible());
    EXPECT_EQ(main.mnuWindowEl(0).Tag, L"doc");
    EXPECT_EQ(main.GetActiveForm(), &c);

    Command(main.mnuEditCopy);
    Command(main.mnuBookToggle);
    EXPECT_EQ(c.commands, (std::vector<std::wstring>{L"mnuEditCopy", L"mnuBookToggle"}));
    EXPECT_TRUE(a.commands.empty());

    Command(main.mnuWindowEl(2));  // brings a.cpp to the top
    EXPECT_EQ(EntryText(0), L"&1 a.cpp");
    EXPECT_EQ(main.GetActiveForm(), &a);
    // These two items are routed under names other than their own: the full screen item as
    // mnuFormatFull, and the pop-up's Goto as the Edit menu's.
    Command(main.mnuFormatFullScreen);
    Command(main.mnuDocPopupGoto);
    EXPECT_EQ(a.commands, (std::vector<std::wstring>{L"mnuFormatFull", L"mnuEditGoto"}));

    // Closes the active window, a.cpp. Two children remain, so the third entry disappears.
    Command(main.mnuWindowClose);
    EXPECT_FALSE(a.Loaded());
    EXPECT_FALSE(main.mnuWindowEl(2).Visible());
}

TEST_F(WindowMenu, EditAndFormatStatesFollowTheActiveChild)
{
    // Commanding a top-level menu stands in for dropping it down, which is when the states of its
    // items are brought up to date.
    Command(main.mnuWindow);
    EXPECT_TRUE(Grayed(main.mnuWindowClose)) << "no window to close";
    Command(main.mnuEdit);
    EXPECT_TRUE(Grayed(main.mnuEditCopy));
    EXPECT_TRUE(Grayed(main.mnuEditGoto));
    EXPECT_TRUE(Grayed(main.mnuBookmarks));

    RecordingDocument code(L"main.cpp");
    Open(code);
    Command(main.mnuEdit);
    EXPECT_FALSE(Grayed(main.mnuEditGoto));
    EXPECT_FALSE(Grayed(main.mnuBookmarks));
    // Goto and the bookmarks belong to code windows and zoom to designers, so the two sets change
    // over when the designer becomes active below.
    EXPECT_TRUE(Grayed(main.mnuEditZoom));
    Command(main.mnuFormat);
    EXPECT_TRUE(Grayed(main.mnuAlign));
    EXPECT_TRUE(Grayed(main.mnuFormatCenter));
    Command(main.mnuFile);
    EXPECT_FALSE(Grayed(main.mnuFileSave));
    EXPECT_FALSE(Grayed(main.mnuFileSaveAs));
    EXPECT_TRUE(Grayed(main.mnuFileCloseProject)) << "no project open";
    EXPECT_TRUE(Grayed(main.mnuFilePrint));

    RecordingDesigner designer(L"Form1");
    Open(designer);
    EXPECT_EQ(main.GetActiveForm(), &designer);
    // The activation alone refreshes the Edit menu.
    EXPECT_TRUE(Grayed(main.mnuEditGoto));
    EXPECT_FALSE(Grayed(main.mnuEditZoom));
    EXPECT_TRUE(Grayed(main.mnuEditComment));
    EXPECT_TRUE(Grayed(main.mnuBookmarks));
    Command(main.mnuEditPaste);
    Command(main.mnuFileSave);
    // Select All from the form's pop-up reaches the designer under the Edit menu's name, so a
    // child handles one name for both menus.
    Command(main.mnuFormPopupSelectAll);
    EXPECT_EQ(designer.commands,
              (std::vector<std::wstring>{L"mnuEditPaste", L"SaveDocument", L"mnuEditSelectAll"}));
    EXPECT_TRUE(code.commands.empty());
}

namespace {

// A key pressed in the main window with the modifiers held.
void PressKey(frmMain& main, WORD key, bool ctrl, bool shift = false)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    // The high bit, 0x80, marks a key as held in the thread's keyboard state, which is where the
    // modifiers are set without a real key press.
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    // Posted so that the key passes through the message loop, where shortcuts can be picked out. A
    // sent message would go straight to the window procedure.
    PostMessageW(main.hWnd(), WM_KEYDOWN, key, 1);
    DoEvents();
    // Both modifiers are released again, or later presses and tests would see them still held.
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

}

TEST_F(WindowMenu, ShortcutsStandBesideTheCaptionsAndChooseEnabledItems)
{
    EXPECT_EQ(EntryText(0), L"");
    wchar_t text[256] = {};
    GetMenuStringW(GetMenu(main.hWnd()), main.mnuFileSave.CommandId(), text, 256, MF_BYCOMMAND);
    // The shortcut follows a tab in the menu text, which Windows draws as a separate column.
    // Caption leaves it out, as the Delete item shows.
    EXPECT_EQ(std::wstring(text), L"&Save\tCtrl+S");
    GetMenuStringW(GetMenu(main.hWnd()), main.mnuBookPrev.CommandId(), text, 256, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"Goto &previous bookmark\tShift+F2");
    EXPECT_EQ(main.mnuEditDelete.Caption(), L"D&elete") << "the shortcut is not part of the caption";

    RecordingDocument code(L"keys.cpp");
    Open(code);
    // Of the three presses only Ctrl+F2 gets through; the other two name items that the code
    // window's UpdateEditMenu has disabled.
    PressKey(main, VK_F2, true);  // Ctrl+F2
    PressKey(main, 'C', true);    // Copy is disabled: nothing is selected
    PressKey(main, VK_F2, false, true);  // Shift+F2: no bookmark to go to
    EXPECT_EQ(code.commands, std::vector<std::wstring>{L"mnuBookToggle"});

    RecordingDesigner designer(L"Form1");
    Open(designer);
    PressKey(main, 'S', true);
    EXPECT_EQ(designer.commands, std::vector<std::wstring>{L"SaveDocument"});
    // ManageAccelKey runs the matching item as well as reporting it, hence the second
    // SaveDocument. A key that belongs to no item gives false and runs nothing.
    EXPECT_TRUE(main.GraphMenus().ManageAccelKey(L"Ctrl+S")) << "the designer's keys reach the same items";
    EXPECT_FALSE(main.GraphMenus().ManageAccelKey(L"Ctrl+Q"));
    EXPECT_EQ(designer.commands, (std::vector<std::wstring>{L"SaveDocument", L"SaveDocument"}));
}

TEST_F(WindowMenu, UnloadFormCollectionUnloadsOnlyTheChildrenOfItsTag)
{
    RecordingDocument a(L"a.cpp"), b(L"b.h"), c(L"c.cpp");
    RecordingDesigner designer(L"Form1");
    // The list type is spelled out because the pointers are of two different classes. The designer
    // is opened between the code windows, so unloading by tag has to step over it.
    for (Form* child : std::initializer_list<Form*>{&a, &b, &designer, &c})
        Open(*child);
    EXPECT_TRUE(UnloadFormCollection(L"doc"));
    EXPECT_FALSE(a.Loaded() || b.Loaded() || c.Loaded());
    EXPECT_TRUE(designer.Loaded());
    // The one window left moves up to the first entry and is renumbered.
    EXPECT_EQ(EntryText(0), L"&1 Form1");
}

TEST_F(WindowMenu, CheckFormPositionKeepsAWindowBelowTheToolbar)
{
    Form tool(L"frmTool", FormDesign{L"Tool", 0, 0, 3000, 2000, vbFixedToolWindow});
    tool.Show();
    RECT toolbar{}, before{}, after{};
    GetWindowRect(main.tbToolBar.hWnd(), &toolbar);
    // Starts the tool window level with the top of the toolbar, so the two overlap and there is
    // something to correct.
    SetWindowPos(tool.hWnd(), nullptr, toolbar.left + 40, toolbar.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetWindowRect(tool.hWnd(), &before);
    // Makes the main window the owner, which is what GWLP_HWNDPARENT gives for a top-level window,
    // and moves the tool window straight down to the toolbar's lower edge. Its left edge and width
    // stay as they were.
    SetParentWindow(tool);
    GetWindowRect(tool.hWnd(), &after);
    EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrW(tool.hWnd(), GWLP_HWNDPARENT)), main.hWnd());
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, toolbar.bottom);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    tool.Unload();
}
