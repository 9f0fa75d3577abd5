// The main window under Wine: string-table captions and status texts read
// back with the menu and status-bar APIs, the window's place kept between
// runs, and the files the command line opens.
#include "StartUp.h"
#include "clsDocuments.h"
#include "frmMain.h"

#include "Application.h"
#include "RegistryReader.h"
#include "RuntimeError.h"
#include "Settings.h"

#include "TestPictures.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

using namespace velkast::shell;
using namespace velkast::documents;
using namespace velkast::forms;

namespace {

// Runs frmMain as a real window and checks its menus, status bar, pictures, toolbar, stored place
// and resizing, largely by asking Windows and not the form. The fixture sets App().Title to the
// name below and deletes its Settings section before and after each test, so a window place saved
// by Unload can't reach the next one. A window test builds a frmMain, calls Load or Show, acts on
// it and ends with Unload. Helpers send the messages that a user's actions would cause, or record
// and draw what can't be queried afterwards.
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

// The last argument says whether item is a position or a command id. The buffer starts zeroed, so
// an item that isn't found gives an empty text.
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

// Sends the WM_MENUSELECT that Windows sends when the highlight moves, without opening a menu. The
// item must have a parent menu, whose handle goes along as the container.
void Highlight(frmMain& main, const Menu& item)
{
    const HMENU container = item.ParentMenu()->SubMenu();
    WPARAM wParam = MAKEWPARAM(item.CommandId(), MF_HILITE);
    // For an item that opens a submenu the message carries its position and MF_POPUP in place of a
    // command id, so the position is found by comparing submenu handles.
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
    // The default of -1 lets stod parse something when the key is absent, and it is far from the
    // places the tests expect.
    return std::stod(GetSetting(kTitle, L"Settings", key, L"-1"));
}

// Every place a child window of the main window takes, in the main window's
// client coordinates, recorded as the window procedures see the moves.
std::map<HWND, std::vector<RECT>> childMoves;

// Hook procedure for WH_CALLWNDPROCRET, which runs after a window procedure has handled a sent
// message. The structure is read only for HC_ACTION, and each call is passed on to the next hook.
LRESULT CALLBACK RecordChildMoves(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_WINDOWPOSCHANGED &&
        (GetWindowLongW(message->hwnd, GWL_STYLE) & WS_CHILD)) {
        const auto* place = reinterpret_cast<const WINDOWPOS*>(message->lParam);
        // With both flags set the window kept its place and size, for example when only its order
        // or visibility changed, so there is no move to record.
        if (!(place->flags & SWP_NOMOVE) || !(place->flags & SWP_NOSIZE))
            childMoves[message->hwnd].push_back({place->x, place->y, place->x + place->cx, place->y + place->cy});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The pixels of an image of the list (positions from 1) drawn over the mask
// colour, with 0 where the picture is transparent.
std::vector<DWORD> PicturePixels(const ImageList& list, long position)
{
    const int width = list.ImageWidth(), height = list.ImageHeight();
    BITMAPINFO format{};
    // The negative height makes the first row in memory the top one, and 32 bits per pixel make
    // each pixel one DWORD with no padding between rows.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP canvas = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, canvas);
    constexpr DWORD kMask = 0xFF00FF;
    std::fill_n(static_cast<DWORD*>(bits), width * height, kMask);
    // The image list counts from 0, so position 1 is image 0. ILD_TRANSPARENT leaves the mask
    // colour standing wherever the picture has nothing to draw.
    ImageList_Draw(list.Handle(), static_cast<int>(position - 1), dc, 0, 0, ILD_TRANSPARENT);
    // GDI may still hold drawing calls in a batch; they must be finished before the bits are read
    // directly.
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + width * height);
    // Drawn pixels get 0xFF in the top byte, so a black one becomes 0xFF000000 and stays distinct
    // from the 0 of a transparent one.
    for (DWORD& pixel : pixels)
        pixel = (pixel & 0xFFFFFF) == kMask ? 0 : (pixel | 0xFF000000);
    // The canvas has to leave the device context before it is deleted, because GDI doesn't delete
    // a bitmap that is still selected.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(canvas);
    return pixels;
}

RECT PlaceInParent(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    // The rectangle is converted as two points, from the screen to the parent's client area, the
    // same coordinates in which childMoves holds the moves of the parent's direct children.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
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
        // A search by command also goes through the submenus, so the handle of the bar is enough
        // to find items in the drop-downs.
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
    EXPECT_NE(main.mnuFileSave.Picture(), nullptr);
    EXPECT_NE(main.mnuBookToggle.Picture(), nullptr);
    EXPECT_EQ(main.mnuFileSaveAs.Picture(), nullptr) << "no icon in the table";
    // An icon key is the path of captions joined by hyphens, ampersands included. Leaving out the
    // &Bookmarks step, as the last lookup does, finds nothing.
    EXPECT_EQ(main.GraphMenus().ItemOfIconKey(L"&Edit-&Bookmarks-&Toggle bookmark"), &main.mnuBookToggle);
    EXPECT_EQ(main.GraphMenus().ItemOfIconKey(L"&Project-Add &File-&Form"), &main.mnuProjAddFileForm);
    EXPECT_EQ(main.GraphMenus().ItemOfIconKey(L"&Edit-&Toggle bookmark"), nullptr) << "a status key, not an icon key";
    main.Unload();
    EXPECT_EQ(main.mnuFileSave.Picture(), nullptr) << "the decoration ends with the window";
}

TEST_F(MainWindow, DropDownItemsAreDrawnInCaptionAndShortcutColumns)
{
    frmMain main;
    main.Load();
    const HMENU bar = GetMenu(main.hWnd());
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    GetMenuItemInfoW(bar, main.mnuViewProjectExplorer.CommandId(), FALSE, &info);
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
    // The item data is the address of the Menu object. The measure and draw messages below carry
    // the same pointer, as Windows would pass it for an owner-drawn item.
    EXPECT_EQ(info.dwItemData, reinterpret_cast<ULONG_PTR>(&main.mnuViewProjectExplorer));
    GetMenuItemInfoW(bar, 0, TRUE, &info);
    EXPECT_FALSE(info.fType & MFT_OWNERDRAW) << "the menu bar stays the system's";

    // The widths the menu font gives the texts of the View and Tools menus.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    // DT_CALCRECT only measures: the rectangle starts at 0, so its right edge is the width.
    // DrawText takes an ampersand as the underline mark, so it adds nothing to the width.
    const auto width = [dc](const wchar_t* text) {
        RECT place{};
        DrawTextW(dc, text, -1, &place, DT_SINGLELINE | DT_CALCRECT);
        return static_cast<UINT>(place.right);
    };
    // The first column shows the item's picture, or its check mark.
    struct Case { Menu* item; UINT widestCaption; UINT widestShortcut; bool marked; };
    // The widths belong to the whole drop-down, not to the item: mnuViewOutput is measured against
    // &Project Explorer and Ctrl+R too, since the columns must line up for all rows of a menu.
    const Case cases[] = {
        {&main.mnuViewProjectExplorer, width(L"&Project Explorer"), width(L"Ctrl+R"), true},
        {&main.mnuViewOutput, width(L"&Project Explorer"), width(L"Ctrl+R"), false},
        {&main.mnuToolObjectViewer, width(L"&Add-In Manager"), width(L"F6"), true},
        {&main.mnuEditCut, width(L"Uncomment code block"), width(L"Ctrl+X"), true},
    };
    for (const Case& c : cases) {
        MEASUREITEMSTRUCT measure{ODT_MENU, 0, c.item->CommandId(), 0, 0, reinterpret_cast<ULONG_PTR>(c.item)};
        SendMessageW(main.hWnd(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        // More than 32 pixels must be left over beside the two widest texts, which makes room for
        // the picture column and the gap.
        ASSERT_GT(measure.itemWidth, c.widestCaption + c.widestShortcut + 16 + 16) << c.item->Name();
        ASSERT_GE(measure.itemHeight, 16u);

        // Drawn into a bitmap of the measured size: caption ink, then a gap
        // of blank columns, then the shortcut's ink.
        BITMAPINFO format{};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), static_cast<LONG>(measure.itemWidth),
                            -static_cast<LONG>(measure.itemHeight), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        const HBITMAP canvas = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previousCanvas = SelectObject(dc, canvas);
        DRAWITEMSTRUCT draw{ODT_MENU, 0, c.item->CommandId(), ODA_DRAWENTIRE, 0,
                            reinterpret_cast<HWND>(bar), dc,
                            {0, 0, static_cast<LONG>(measure.itemWidth), static_cast<LONG>(measure.itemHeight)},
                            reinterpret_cast<ULONG_PTR>(c.item)};
        SendMessageW(main.hWnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        // The top right pixel serves as the background sample, as no text is expected there. The
        // mask drops the top byte, which carries no colour.
        const DWORD background = pixels[measure.itemWidth - 1] & 0xFFFFFF;
        std::vector<bool> inked(measure.itemWidth, false);
        for (UINT y = 0; y < measure.itemHeight; ++y) {
            // A column counts as inked as soon as one of its rows differs from the background.
            for (UINT x = 0; x < measure.itemWidth; ++x)
                inked[x] = inked[x] || (pixels[y * measure.itemWidth + x] & 0xFFFFFF) != background;
        }
        SelectObject(dc, previousCanvas);
        DeleteObject(canvas);
        // Runs of inked columns right of the picture column: the caption's
        // letters, then after the widest caption a clear gap, the shortcut.
        int lastInk = -1, widestGap = 0, firstText = -1;
        // Starts at 24 to pass over the picture column. The gap is the number of blank columns
        // between two inked ones: ink at 40 and next at 60 gives 60 - 40 - 1 = 19.
        for (int x = 24; x < static_cast<int>(measure.itemWidth); ++x) {
            if (!inked[x])
                continue;
            if (firstText < 0)
                firstText = x;
            else
                widestGap = std::max(widestGap, x - lastInk - 1);
            lastInk = x;
        }
        ASSERT_GE(firstText, 0) << c.item->Name() << ": nothing drawn";
        // The search returns the position 24 when the first 24 columns are blank, so the
        // comparison tells whether a picture or check mark was drawn there.
        EXPECT_EQ(std::find(inked.begin(), inked.begin() + 24, true) != inked.begin() + 24, c.marked)
            << c.item->Name() << ": the first column";
        // Measured against the widest caption of the menu, so a short caption passes only if its
        // shortcut still starts in the common column to the right.
        EXPECT_GE(lastInk - firstText + 1, static_cast<int>(c.widestCaption) + 16) << c.item->Name();
        EXPECT_GE(widestGap, 16) << c.item->Name();
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
    main.Unload();
}

TEST_F(MainWindow, EveryPictureOfTheImageListIsItsOwnDrawing)
{
    frmMain main;
    main.Load();
    std::map<std::wstring, std::vector<DWORD>> pictures;
    for (long position = 1; position <= main.imgMenu.Count(); ++position)
        pictures[main.imgMenu.Key(position)] = PicturePixels(main.imgMenu, position);
    for (const wchar_t* key : {L"New", L"Open", L"Save", L"SaveAll", L"Print", L"FindInFiles", L"Cut", L"Copy",
                               L"Paste", L"Properties", L"Hourglass", L"Undo", L"Find", L"SetBookmark", L"Web"})
        EXPECT_EQ(pictures.count(key), 1u) << key;

    // Counts the pixels that differ in the bits chosen by channels. Both pictures must have the
    // same size, because the loop runs over the length of the first.
    const auto differing = [](const std::vector<DWORD>& one, const std::vector<DWORD>& other, DWORD channels) {
        int count = 0;
        for (size_t pixel = 0; pixel < one.size(); ++pixel)
            count += (one[pixel] & channels) != (other[pixel] & channels);
        return count;
    };
    for (const auto& [key, pixels] : pictures) {
        for (const auto& [otherKey, otherPixels] : pictures) {
            // Taking only ordered pairs compares each two pictures once and never a picture with
            // itself.
            if (key < otherKey) {
                EXPECT_GE(differing(pixels, otherPixels, 0xFFFFFFFF), 12) << key << " and " << otherKey;
            }
        }
    }
    // Pictures a user could mix up differ in shape, not only in colour.
    constexpr DWORD kOpaque = 0xFF000000;
    for (const auto& [one, other] : {std::pair{L"Save", L"SaveAll"}, std::pair{L"Cut", L"Copy"},
                                     std::pair{L"New", L"Open"}, std::pair{L"Find", L"FindInFiles"},
                                     std::pair{L"Copy", L"Paste"}, std::pair{L"Open", L"Close"}})
        EXPECT_GE(differing(pictures[one], pictures[other], kOpaque), 12) << one << " and " << other;
    main.Unload();
}

TEST_F(MainWindow, AnAddInsItemGetsItsPictureOnceAndItsStatusText)
{
    frmMain main;
    main.Load();
    Menu& tool = main.mnuTools(0);
    // The caption is set first because the key &Tools-&My tool, by which SetMenuInfo is to find
    // the item, contains it.
    tool.SetCaption(L"&My tool");
    tool.SetVisible(true);
    const long images = main.imgMenu.Count();
    const auto picture = velkast::testing::MakeBitmapPicture(16, 16);

    main.GraphMenus().SetMenuInfo(0, L"&Tools-&My tool", L"Runs my tool", picture.Get());
    main.GraphMenus().SetMenuInfo(0, L"&Tools-&My tool", L"Runs my tool", picture.Get());
    EXPECT_EQ(main.imgMenu.Count(), images + 1) << "one picture per add-in and key";
    // The tag joins the number passed first, two underscores and the key, so the same key under
    // another number has a tag of its own.
    EXPECT_EQ(main.imgMenu.Tag(images + 1), L"0__&Tools-&My tool");
    EXPECT_NE(tool.Picture(), nullptr);
    EXPECT_EQ(main.GraphMenus().StatusText(tool), L"Runs my tool");

    // A null picture adds no image, but the status text is still replaced, here under a different
    // number.
    main.GraphMenus().SetMenuInfo(-32767, L"&Tools-&My tool", L"Without a picture", nullptr);
    EXPECT_EQ(main.imgMenu.Count(), images + 1);
    EXPECT_EQ(main.GraphMenus().StatusText(tool), L"Without a picture");
    main.Unload();
}

TEST_F(MainWindow, ToolbarButtonsTakeTheirPicturesByKey)
{
    frmMain main;
    main.Load();
    EXPECT_EQ(main.tbToolBar.ButtonCount(), 15);
    // Compared with the position looked up by key and not with a fixed number, so the image list
    // can be reordered without breaking this check.
    EXPECT_EQ(main.tbToolBar.Buttons(L"Copy").Image(), main.imgMenu.IndexOf(L"Copy"));
    EXPECT_EQ(main.tbToolBar.Buttons(L"SaveAll").Tag, L"Save all windows");
    EXPECT_EQ(main.tbToolBar.Buttons(15).Key(), L"usrSep");
    // Flat and unwrapped, the text under the pictures.
    const auto style = static_cast<DWORD>(SendMessageW(main.tbToolBar.hWnd(), TB_GETSTYLE, 0, 0));
    EXPECT_TRUE(style & TBSTYLE_FLAT);
    EXPECT_FALSE(style & TBSTYLE_WRAPABLE);
    EXPECT_FALSE(style & TBSTYLE_LIST);
    main.Unload();
}

TEST_F(MainWindow, PlaceIsSavedOnCloseAndRestoredOnTheNextStart)
{
    {
        frmMain first;
        first.Show();
        // With no stored place the window opens at 1000 and 6500 wide. The move below leaves these
        // values, so what is stored afterwards can't be the defaults.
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

TEST_F(MainWindow, ResizingMovesEachWindowOnceAndTheClientAreaNeverOverADockSite)
{
    frmMain main;
    main.Show();
    // The sites are made visible and arranged before any move is recorded; hidden ones would put
    // no real limit on the client area.
    for (DockingPlace& site : main.dockPlace)
        site.SetVisible(true);
    main.ArrangeDockSites();

    // The width goes from the initial 6500 up to 9000 and then down to 5000, so both growing and
    // shrinking are covered.
    for (const auto& [width, height] : {std::pair{9000.0, 8000.0}, std::pair{5000.0, 4500.0}}) {
        // Paints whatever is still pending, so that the update area read after the move comes from
        // the resize alone.
        RedrawWindow(main.hWnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        childMoves.clear();
        // The hook covers only this thread and stays in place only for the one Move, so the
        // arranging above isn't counted.
        const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, RecordChildMoves, nullptr, GetCurrentThreadId());
        main.Move(main.Left(), main.Top(), width, height);
        UnhookWindowsHookEx(hook);

        ASSERT_FALSE(childMoves[main.MDIClient()].empty()) << "the client area follows the window";
        RECT status{}, toRepaint{};
        GetClientRect(main.sbStatusBar.hWnd(), &status);
        // Reads the area before any message loop runs, while the repaint is still outstanding. It
        // must equal the whole client area of the bar.
        GetUpdateRect(main.sbStatusBar.hWnd(), &toRepaint, FALSE);
        EXPECT_TRUE(EqualRect(&status, &toRepaint)) << "the status bar's old size grip is painted over";
        for (const auto& [window, places] : childMoves)
            EXPECT_EQ(places.size(), 1u) << "a window goes straight to its place";
        for (size_t index = 0; index < main.dockPlace.size(); ++index) {
            const RECT sitePlace = PlaceInParent(main.dockPlace[index].hWnd());
            // Each place the client area took is held against the final place of the site, so a
            // passing overlap fails as well. Rectangles that only share an edge don't intersect.
            for (const RECT& clientPlace : childMoves[main.MDIClient()]) {
                RECT overlap{};
                EXPECT_FALSE(IntersectRect(&overlap, &clientPlace, &sitePlace)) << "dock site " << index;
            }
        }
    }
    main.Unload();
}

TEST(CommandLine, ArgumentsFollowTheProgramName)
{
    // A quoted program name ends at its closing quote, so the space in Program Files doesn't split
    // it.
    EXPECT_EQ(ArgumentsOf(L"\"C:\\Program Files\\Velkast.exe\" a.cpp b.h"), L"a.cpp b.h");
    // Without quotes the name ends at the first space. The run of spaces after it is dropped, but
    // the one inside the path of the argument is kept.
    EXPECT_EQ(ArgumentsOf(L"Velkast.exe   c:\\my projects\\demo.vkp"), L"c:\\my projects\\demo.vkp");
    EXPECT_EQ(ArgumentsOf(L"Velkast.exe"), L"");
}

TEST_F(MainWindow, NoArgumentRegistersTheProjectTypeWithTheShell)
{
    // Both keys are removed first, so the command read below must have been written by this call.
    // The results are ignored, as the keys may not exist.
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L".vkp");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Velkast");
    frmMain main;
    main.Show();
    ParseCommandLine(L"");
    EXPECT_EQ(velkast::testing::AssociatedCommand(L".vkp"), L"\"" + App().Path + L"\\Velkast.exe\" %1");
    EXPECT_TRUE(main.Children().empty());
    main.Unload();
}

TEST_F(MainWindow, NamedSettingsLiveInTheirSectionsUnderUpperCaseKeys)
{
    // The fixture clears only the Settings section, so these two are deleted here. The first
    // values read are therefore the defaults.
    DeleteSetting(kTitle, L"EditorSetting");
    DeleteSetting(kTitle, L"ListMembers");
    clsDocuments& documents = Documents();
    EXPECT_EQ(documents.GetSettings(L"fontname"), L"Courier New");
    EXPECT_EQ(documents.GetSettings(L"ListMembers"), L"1");

    // The word True is stored as 1 and the name in upper case, which is why a lookup works with
    // any spelling of the name.
    documents.PutSettings(L"AutoBackup", L"True");
    EXPECT_EQ(GetSetting(kTitle, L"EditorSetting", L"AUTOBACKUP"), L"1");
    documents.PutSettings(L"ListMembers", L"0");
    EXPECT_EQ(GetSetting(kTitle, L"ListMembers", L"LISTMEMBERS"), L"0");
    EXPECT_EQ(documents.GetSettings(L"listmembers"), L"0");

    // Caught by hand because the number and the text of the error are checked too. ADD_FAILURE is
    // reached only when nothing was thrown.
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

