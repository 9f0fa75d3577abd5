// Menus as named items and run-time arrays, read back with the menu API.
#include "Form.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

namespace {

// Builds native menus from a form's table of named items, changes the items through their objects
// and reads the result back from Windows. Loading the form creates the menus, so handles and
// command ids are used after Load. Items are found by position where order or visibility matters,
// and by command id where they may move. Click handlers write to the form's log, which shows what
// choosing an item or opening a drop-down runs.
class frmMenus : public Form {
public:
    frmMenus() : Form(L"frmMenus", FormDesign{L"Menus", 0, 0, 6000, 4000})
    {
        mnuFileOpen.Click = [this] { log.push_back(L"mnuFileOpen_Click"); };
        mnuWindow.Click = [this] { log.push_back(L"mnuWindow_Click"); };
        mnuPopup1.Click = [this] { log.push_back(L"mnuPopup1_Click"); };
    }

    Menu mnuFile, mnuFileOpen, mnuFileSep, mnuFileExit;
    Menu mnuWindow;
    MenuArray mnuWindowList;
    Menu mnuPopup1, mnuPopup1Save;
    std::vector<std::wstring> log;

protected:
    std::vector<MenuLayout> Menus() override
    {
        // The last column names the parent item, and a row without one goes on the menu bar, which
        // gives three there. A caption of "-" makes a separator. The row of mnuWindowList creates
        // element 0 of the array.
        return {
            {&mnuFile, L"mnuFile", L"&File"},
            {&mnuFileOpen, L"mnuFileOpen", L"&Open...", L"mnuFile"},
            {&mnuFileSep, L"mnuFileSep", L"-", L"mnuFile"},
            {&mnuFileExit, L"mnuFileExit", L"E&xit", L"mnuFile"},
            {&mnuWindow, L"mnuWindow", L"&Window"},
            {&mnuWindowList, L"mnuWindowList", L"-", L"mnuWindow"},
            {&mnuPopup1, L"mnuPopup1", L"ProjectPopupMenu"},
            {&mnuPopup1Save, L"mnuPopup1Save", L"&Save", L"mnuPopup1"},
        };
    }
};

std::wstring ItemText(HMENU menu, int position)
{
    wchar_t text[64] = {};
    // Looks up by position, so hidden items don't count. The buffer holds 63 characters and the
    // closing null; a longer caption would be cut.
    GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return text;
}

}

TEST(Menus, TheTableBuildsTheMenuBar)
{
    frmMenus form;
    form.Load();
    const HMENU bar = GetMenu(form.hWnd());
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(ItemText(bar, 0), L"&File");
    const HMENU file = GetSubMenu(bar, 0);
    EXPECT_EQ(file, form.mnuFile.SubMenu());
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(ItemText(file, 0), L"&Open...");
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
    // The id in the window's menu must be the one the object holds, since a WM_COMMAND carries
    // nothing else to find the item by.
    EXPECT_EQ(GetMenuItemID(file, 2), form.mnuFileExit.CommandId());
    form.Unload();
}

TEST(Menus, ItemStatesChangeTheMenu)
{
    frmMenus form;
    form.Load();
    const HMENU file = form.mnuFile.SubMenu();
    form.mnuFileOpen.SetEnabled(false);
    form.mnuFileExit.SetChecked(true);
    form.mnuFileOpen.SetCaption(L"&Open project...");
    EXPECT_TRUE(GetMenuState(file, form.mnuFileOpen.CommandId(), MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(file, form.mnuFileExit.CommandId(), MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(ItemText(file, 0), L"&Open project...");
    // A Windows menu has no hidden state, so hiding takes the item out and later ones move up:
    // Exit goes from position 2 to 1. Showing it again must put it back in its old place.
    form.mnuFileSep.SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(file), 2);
    EXPECT_EQ(ItemText(file, 1), L"E&xit");
    form.mnuFileSep.SetVisible(true);
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
    form.mnuFileOpen.Tag = L"doc";
    EXPECT_EQ(form.mnuFileOpen.Tag, L"doc");
    form.Unload();
}

TEST(Menus, ArraysGrowAndShrinkAtRunTime)
{
    frmMenus form;
    form.Load();
    const HMENU window = form.mnuWindow.SubMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetMenuItemCount(window), 1);
    // Load returns the new element, so its caption can be set at once; for i = 1 it is "&1
    // file1.cpp".
    for (int i = 1; i <= 3; ++i)
        form.mnuWindowList.Load(i).SetCaption(L"&" + std::to_wstring(i) + L" file" + std::to_wstring(i) + L".cpp");
    ASSERT_EQ(GetMenuItemCount(window), 4);
    EXPECT_EQ(ItemText(window, 3), L"&3 file3.cpp");
    EXPECT_EQ(form.mnuWindowList(2).Index(), 2);
    EXPECT_EQ(form.mnuWindowList(2).Name(), L"mnuWindowList");
    EXPECT_EQ(form.mnuWindowList.UBound(), 3);
    // Hiding shifts positions but not indexes: element 1 now stands at position 0.
    form.mnuWindowList(0).SetVisible(false);
    EXPECT_EQ(ItemText(window, 0), L"&1 file1.cpp");
    // Elements 0, 1 and 3 remain, with 0 hidden, so the menu shows two items. Element 3 keeps its
    // index and moves to position 1.
    form.mnuWindowList.Unload(2);
    EXPECT_EQ(GetMenuItemCount(window), 2);
    EXPECT_EQ(ItemText(window, 1), L"&3 file3.cpp");
    // Gives the number of the error an action raises, or 0 if it raises none. The 0 is a long
    // because both returns of a lambda must have the same type.
    auto numberOf = [&](auto action) {
        try {
            action();
        } catch (const velkast::errors::RuntimeError& error) {
            return error.Number();
        }
        return 0L;
    };
    // 340 is for an element that isn't loaded, 360 for loading one that already is, and 362 for
    // unloading an element that came from the table.
    EXPECT_EQ(numberOf([&] { form.mnuWindowList(2); }), 340);
    EXPECT_EQ(numberOf([&] { form.mnuWindowList.Load(1); }), 360);
    EXPECT_EQ(numberOf([&] { form.mnuWindowList.Unload(0); }), 362);
    form.Unload();
}

TEST(Menus, ChoosingAnItemRunsItsClickAndOpeningADropDownRunsTheParents)
{
    frmMenus form;
    form.Load();
    SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(form.mnuFileOpen.CommandId(), 0), 0);
    // Windows sends this just before a drop-down opens; 1 is its position on the bar and FALSE
    // says it isn't the system menu. Running the parent's Click here lets a program fill the list
    // before it is seen.
    SendMessageW(form.hWnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(form.mnuWindow.SubMenu()), MAKELPARAM(1, FALSE));
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"mnuFileOpen_Click", L"mnuWindow_Click"}));
    form.Unload();
    // If rows of the first load stayed behind, the separator would appear twice.
    form.Load();
    EXPECT_EQ(GetMenuItemCount(form.mnuWindow.SubMenu()), 1) << "a new load starts from the table";
    form.Unload();
}

TEST(Menus, AHiddenMenuPopsUpAsAContextMenu)
{
    frmMenus form;
    form.Load();
    form.mnuPopup1.SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(GetMenu(form.hWnd())), 2);
    form.Show();
    SetForegroundWindow(form.hWnd());
    // An open popup menu runs its own message loop until it closes, so the Escape that closes it
    // must be in the queue beforehand. Posted after the call, it would come too late.
    PostMessageW(form.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    form.PopupMenu(form.mnuPopup1);
    EXPECT_EQ(GetMenuItemCount(form.mnuPopup1.SubMenu()), 1);
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"mnuPopup1_Click"});
    form.Unload();
}

namespace {

// A drop-down inside a drop-down: File > Recent > two files.
class frmNestedMenus : public Form {
public:
    frmNestedMenus() : Form(L"frmNestedMenus", FormDesign{L"Nested menus", 0, 0, 6000, 4000}) {}

    Menu mnuFile, mnuFileRecent, mnuFileRecentFirst, mnuFileRecentSecond, mnuFileExit, mnuHelp;

protected:
    std::vector<MenuLayout> Menus() override
    {
        // Recent is both an item of File and a parent, because other rows name it; that makes it a
        // drop-down inside a drop-down.
        return {
            {&mnuFile, L"mnuFile", L"&File"},
            {&mnuFileRecent, L"mnuFileRecent", L"&Recent", L"mnuFile"},
            {&mnuFileRecentFirst, L"mnuFileRecentFirst", L"&1 first.cpp", L"mnuFileRecent"},
            {&mnuFileRecentSecond, L"mnuFileRecentSecond", L"&2 second.cpp", L"mnuFileRecent"},
            {&mnuFileExit, L"mnuFileExit", L"E&xit", L"mnuFile"},
            {&mnuHelp, L"mnuHelp", L"&Help"},
        };
    }
};

}

// A change fills again the drop-down that holds the item; the drop-downs
// inside it keep their items, also those changed while a menu around them
// was hidden.
TEST(Menus, ADropDownKeepsItsItemsThroughChangesAroundIt)
{
    frmNestedMenus form;
    form.Load();
    // Kept to compare with the handle found after the changes.
    const HMENU recent = form.mnuFileRecent.SubMenu();
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(GetMenuItemCount(recent), 2);
    form.mnuFileRecent.SetCaption(L"Recent &files");
    form.mnuFileExit.SetEnabled(false);
    form.mnuHelp.SetVisible(false);
    form.mnuFile.SetVisible(false);
    // File is off the bar at this point, so the change must reach a drop-down that no visible menu
    // leads to.
    form.mnuFileRecentSecond.SetCaption(L"&2 third.cpp");
    form.mnuFile.SetVisible(true);
    form.mnuHelp.SetVisible(true);

    const HMENU bar = GetMenu(form.hWnd());
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 2);
    EXPECT_EQ(ItemText(file, 0), L"Recent &files");
    // The same handle proves that Recent was moved and not rebuilt. DeleteMenu would destroy a
    // drop-down along with its item, whereas RemoveMenu leaves it alive.
    EXPECT_EQ(GetSubMenu(file, 0), recent);
    ASSERT_EQ(GetMenuItemCount(recent), 2);
    EXPECT_EQ(ItemText(recent, 0), L"&1 first.cpp");
    EXPECT_EQ(ItemText(recent, 1), L"&2 third.cpp");
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_GRAYED);
    form.Unload();
}

// Changes made while the filling is held reach the menus when it ends, each
// drop-down filled once.
TEST(Menus, HeldChangesReachTheMenusWhenTheHoldEnds)
{
    frmMenus form;
    form.Load();
    const HMENU file = form.mnuFile.SubMenu();
    {
        // The hold lasts as long as this object, so it needs a name and a block of its own; an
        // unnamed temporary would end the hold at once.
        const Form::MenuChanges changes(form);
        form.mnuFileSep.SetVisible(false);
        form.mnuFileOpen.SetCaption(L"&Open project...");
        form.mnuPopup1.SetVisible(false);
        form.mnuWindowList.Load(1).SetCaption(L"&1 first.cpp");
        // Loaded and unloaded within the hold, element 2 must leave no trace, so the Window menu
        // ends with elements 0 and 1.
        form.mnuWindowList.Load(2);
        form.mnuWindowList.Unload(2);
        EXPECT_EQ(GetMenuItemCount(file), 3) << "nothing is filled while the hold lasts";
        EXPECT_EQ(GetMenuItemCount(GetMenu(form.hWnd())), 3);
    }
    ASSERT_EQ(GetMenuItemCount(file), 2);
    EXPECT_EQ(ItemText(file, 0), L"&Open project...");
    EXPECT_EQ(ItemText(file, 1), L"E&xit");
    EXPECT_EQ(GetMenuItemCount(GetMenu(form.hWnd())), 2);
    ASSERT_EQ(GetMenuItemCount(form.mnuWindow.SubMenu()), 2);
    EXPECT_EQ(ItemText(form.mnuWindow.SubMenu(), 1), L"&1 first.cpp");
    form.mnuFileSep.SetVisible(true);
    EXPECT_EQ(GetMenuItemCount(file), 3) << "after the hold, each change fills at once again";
    form.Unload();
}
