// The main window under Wine: string-table captions and status texts read
// back with the menu and status-bar APIs, the window's place kept between
// runs, and the files the command line opens.
#include "StartUp.h"
#include "clsDocuments.h"
#include "frmMain.h"

#include "Application.h"
#include "RuntimeError.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>

using namespace velkast::shell;
using namespace velkast::documents;
using namespace velkast::forms;

namespace {

const wchar_t kTitle[] = L"VelkastShellTests";

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().Title = kTitle;
        DeleteSetting(kTitle, L"Settings");
    }
    void TearDown() override { DeleteSetting(kTitle, L"Settings"); }
};

std::wstring MenuText(HMENU menu, UINT item, UINT by)
{
    wchar_t text[256] = {};
    GetMenuStringW(menu, item, text, 256, by);
    return text;
}

std::wstring StatusBarText(const StatusBar& bar)
{
    // A bar in simple mode answers its simple text for part 0.
    wchar_t text[512] = {};
    SendMessageW(bar.hWnd(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

void Highlight(frmMain& main, const Menu& item)
{
    const HMENU container = item.ParentMenu()->SubMenu();
    WPARAM wParam = MAKEWPARAM(item.CommandId(), MF_HILITE);
    if (item.SubMenu()) {
        for (int position = 0; position < GetMenuItemCount(container); ++position) {
            if (GetSubMenu(container, position) == item.SubMenu())
                wParam = MAKEWPARAM(position, MF_HILITE | MF_POPUP);
        }
    }
    SendMessageW(main.hWnd(), WM_MENUSELECT, wParam, reinterpret_cast<LPARAM>(container));
}

double StoredPlace(const wchar_t* key)
{
    return std::stod(GetSetting(kTitle, L"Settings", key, L"-1"));
}

}

TEST_F(MainWindow, MenusCarryTheStringTableCaptions)
{
    frmMain main;
    main.Load();
    const HMENU bar = GetMenu(main.hWnd());
    const std::wstring expectedTop[] = {L"&File", L"&Edit", L"Forma&t", L"&Project", L"&View", L"&Tools",
                                        L"&Window", L"&Help"};
    for (int position = 0; position < 8; ++position)
        EXPECT_EQ(MenuText(bar, position, MF_BYPOSITION), expectedTop[position]);

    struct Case { Menu* item; const wchar_t* caption; const wchar_t* tag; };
    for (const Case& c : {Case{&main.mnuFileNew, L"&New\tCtrl+N", L"1001"},
                          Case{&main.mnuEditUncomment, L"Uncomment code block\tCtrl+L", L"1117"},
                          Case{&main.mnuProjAddFileForm, L"&Form", L"1307"},
                          Case{&main.mnuWindowArrangeIcons, L"&Arange Icons", L"1607"},
                          Case{&main.mnuHelpAbout, L"&About Velkast", L"1707"}}) {
        EXPECT_EQ(MenuText(bar, c.item->CommandId(), MF_BYCOMMAND), c.caption);
        EXPECT_EQ(c.item->Tag, c.tag);
    }
    EXPECT_EQ(main.mnuFileBar1.Caption(), L"-");
    EXPECT_TRUE(main.mnuFileBar1.Tag.empty());

    EXPECT_TRUE(GetMenuState(bar, main.mnuFilePrint.CommandId(), MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(bar, main.mnuFileSave.CommandId(), MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(bar, main.mnuViewToolbar.CommandId(), MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(main.mnuFileMRU(0).Visible());
    main.Unload();
}

TEST_F(MainWindow, HighlightingAnItemShowsItsStatusText)
{
    frmMain main;
    main.Show();
    Highlight(main, main.mnuFileNew);
    EXPECT_EQ(StatusBarText(main.sbStatusBar), L"Creates new file or project");
    Highlight(main, main.mnuBookmarks);
    EXPECT_EQ(StatusBarText(main.sbStatusBar), L"Manage bookmarks of the source code");
    Highlight(main, main.mnuHelpWhatsNew);
    EXPECT_EQ(StatusBarText(main.sbStatusBar), L"Obvious, isn't it?");
    Highlight(main, main.mnuFileBar1);  // a separator has no status text
    EXPECT_EQ(StatusBarText(main.sbStatusBar), L"");
    main.Unload();
}

TEST_F(MainWindow, ItemsOfTheIconTableShowTheirPictures)
{
    frmMain main;
    main.Load();
    const auto picture = [&main](const Menu& item) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        GetMenuItemInfoW(GetMenu(main.hWnd()), item.CommandId(), FALSE, &info);
        return info.hbmpItem;
    };
    EXPECT_NE(picture(main.mnuFileSave), nullptr);
    EXPECT_NE(picture(main.mnuBookToggle), nullptr);
    EXPECT_EQ(picture(main.mnuFileSaveAs), nullptr) << "no icon in the table";
    EXPECT_EQ(main.GraphMenus().ItemOfIconKey(L"&Edit-&Bookmarks-&Toggle bookmark"), &main.mnuBookToggle);
    EXPECT_EQ(main.GraphMenus().ItemOfIconKey(L"&Project-Add &File-&Form"), &main.mnuProjAddFileForm);
    EXPECT_EQ(main.GraphMenus().ItemOfIconKey(L"&Edit-&Toggle bookmark"), nullptr) << "a status key, not an icon key";
    main.Unload();
    EXPECT_EQ(main.mnuFileSave.Picture(), nullptr) << "the decoration ends with the window";
}

TEST_F(MainWindow, AnAddInsItemGetsItsPictureOnceAndItsStatusText)
{
    frmMain main;
    main.Load();
    Menu& tool = main.mnuTools(0);
    tool.SetCaption(L"&My tool");
    tool.SetVisible(true);
    const long images = main.imgMenu.Count();
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);

    main.GraphMenus().SetMenuInfo(0, L"&Tools-&My tool", L"Runs my tool", picture);
    main.GraphMenus().SetMenuInfo(0, L"&Tools-&My tool", L"Runs my tool", picture);
    EXPECT_EQ(main.imgMenu.Count(), images + 1) << "one picture per add-in and key";
    EXPECT_EQ(main.imgMenu.Tag(images + 1), L"0__&Tools-&My tool");
    EXPECT_NE(tool.Picture(), nullptr);
    EXPECT_EQ(main.GraphMenus().StatusText(tool), L"Runs my tool");

    main.GraphMenus().SetMenuInfo(-32767, L"&Tools-&My tool", L"Without a picture", nullptr);
    EXPECT_EQ(main.imgMenu.Count(), images + 1);
    EXPECT_EQ(main.GraphMenus().StatusText(tool), L"Without a picture");
    DeleteObject(picture);
    main.Unload();
}

TEST_F(MainWindow, ToolbarButtonsTakeTheirPicturesByKey)
{
    frmMain main;
    main.Load();
    EXPECT_EQ(main.tbToolBar.ButtonCount(), 15);
    EXPECT_EQ(main.tbToolBar.Buttons(L"Copy").Image(), main.imgMenu.IndexOf(L"Copy"));
    EXPECT_EQ(main.tbToolBar.Buttons(L"SaveAll").Tag, L"Save all windows");
    EXPECT_EQ(main.tbToolBar.Buttons(15).Key(), L"usrSep");
    main.Unload();
}

TEST_F(MainWindow, PlaceIsSavedOnCloseAndRestoredOnTheNextStart)
{
    {
        frmMain first;
        first.Show();
        EXPECT_NEAR(first.Left(), 1000, 15);
        EXPECT_NEAR(first.Width(), 6500, 15);
        first.Move(1500, 1200, 8000, 7000);
        first.Unload();
    }
    EXPECT_NEAR(StoredPlace(L"MainLeft"), 1500, 15);
    EXPECT_NEAR(StoredPlace(L"MainTop"), 1200, 15);
    EXPECT_NEAR(StoredPlace(L"MainWidth"), 8000, 15);
    EXPECT_NEAR(StoredPlace(L"MainHeight"), 7000, 15);

    frmMain second;
    second.Show();
    EXPECT_NEAR(second.Left(), 1500, 15);
    EXPECT_NEAR(second.Top(), 1200, 15);
    EXPECT_NEAR(second.Width(), 8000, 15);
    EXPECT_NEAR(second.Height(), 7000, 15);
    second.SetWindowState(vbMinimized);
    second.Unload();
    EXPECT_NEAR(StoredPlace(L"MainLeft"), 1500, 15) << "a minimized window keeps the last normal place";
    EXPECT_NEAR(StoredPlace(L"MainWidth"), 8000, 15);
}

TEST(CommandLine, ArgumentsFollowTheProgramName)
{
    EXPECT_EQ(ArgumentsOf(L"\"C:\\Program Files\\Velkast.exe\" a.cpp b.h"), L"a.cpp b.h");
    EXPECT_EQ(ArgumentsOf(L"Velkast.exe   c:\\my projects\\demo.vkp"), L"c:\\my projects\\demo.vkp");
    EXPECT_EQ(ArgumentsOf(L"Velkast.exe"), L"");
}

TEST_F(MainWindow, NoArgumentRegistersTheProjectTypeWithTheProgramPathQuoted)
{
    frmMain main;
    main.Show();
    ParseCommandLine(L"");
    wchar_t command[1024] = {};
    DWORD size = sizeof(command);
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Classes\\Velkast\\shell\\open\\command", nullptr,
                           RRF_RT_REG_SZ, nullptr, command, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(command), L"\"" + App().Path + L"\\Velkast.exe\" %1");
    wchar_t type[64] = {};
    size = sizeof(type);
    RegGetValueW(HKEY_CURRENT_USER, L"Software\\Classes\\.vkp", nullptr, RRF_RT_REG_SZ, nullptr, type, &size);
    EXPECT_EQ(std::wstring(type), L"Velkast");
    EXPECT_TRUE(main.Children().empty());
    main.Unload();
}

TEST_F(MainWindow, NamedSettingsLiveInTheirSectionsUnderUpperCaseKeys)
{
    DeleteSetting(kTitle, L"EditorSetting");
    DeleteSetting(kTitle, L"ListMembers");
    clsDocuments& documents = Documents();
    EXPECT_EQ(documents.GetSettings(L"fontname"), L"Courier New");
    EXPECT_EQ(documents.GetSettings(L"ListMembers"), L"1");

    documents.PutSettings(L"AutoBackup", L"True");
    EXPECT_EQ(GetSetting(kTitle, L"EditorSetting", L"AUTOBACKUP"), L"1");
    documents.PutSettings(L"ListMembers", L"0");
    EXPECT_EQ(GetSetting(kTitle, L"ListMembers", L"LISTMEMBERS"), L"0");
    EXPECT_EQ(documents.GetSettings(L"listmembers"), L"0");

    try {
        documents.GetSettings(L"Colour");
        ADD_FAILURE() << "an unknown name";
    } catch (const velkast::errors::RuntimeError& error) {
        EXPECT_EQ(error.Number(), 8001);
        EXPECT_EQ(error.Description(), "No such property 'Colour'");
    }
    EXPECT_THROW(documents.PutSettings(L"AutoParams", L"maybe"), velkast::errors::RuntimeError);
    DeleteSetting(kTitle, L"EditorSetting");
    DeleteSetting(kTitle, L"ListMembers");
}

