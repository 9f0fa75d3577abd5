// The docking framework under Wine: the main window's four dock sites, the
// output window's caption bar docking and undocking, drags by mouse messages
// with the cursor placed, the splitter drag's limits, and the support object
// docking a tool window into its saved site.
#include "DockingForm.h"
#include "DockingPlace.h"
#include "ScreenOutline.h"
#include "clsForm.h"
#include "frmMain.h"
#include "frmOutput.h"

#include "Application.h"
#include "Screen.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace velkast::shell;
using namespace velkast::forms;

namespace {

const wchar_t kTitle[] = L"VelkastShellTests";
constexpr LONG_PTR kDockedStyleMask = 0xFF78FFFF;

POINT Centre(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

RECT ScreenPlace(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

// A mouse message to the window as if the pointer stood at the screen point.
void Mouse(HWND window, UINT message, POINT screen, WPARAM keys)
{
    SetCursorPos(screen.x, screen.y);
    POINT client = screen;
    ScreenToClient(window, &client);
    SendMessageW(window, message, keys, MAKELPARAM(client.x, client.y));
}

// Presses the left button at from, moves through the points and releases at
// the last one; the moves go to the window that holds the mouse.
void Drag(HWND pressed, POINT from, const std::vector<POINT>& moves)
{
    Mouse(pressed, WM_LBUTTONDOWN, from, MK_LBUTTON);
    for (const POINT& to : moves) {
        const HWND target = GetCapture() ? GetCapture() : pressed;
        Mouse(target, WM_MOUSEMOVE, to, MK_LBUTTON);
    }
    const HWND target = GetCapture() ? GetCapture() : pressed;
    Mouse(target, WM_LBUTTONUP, moves.empty() ? from : moves.back(), 0);
}

// Counts every feedback rectangle drawn on the screen, by place and pen.
class OutlineRecord {
public:
    OutlineRecord()
    {
        SetScreenOutlineRecorder([this](const RECT& rect, ScreenOutlinePen pen) {
            ++counts_[{rect.left, rect.top, rect.right, rect.bottom, pen}];
            ++total_;
        });
    }
    ~OutlineRecord() { SetScreenOutlineRecorder(nullptr); }

    // Every rectangle drawn an even number of times: each one was erased.
    bool AllErased() const
    {
        for (const auto& [outline, count] : counts_) {
            if (count % 2 != 0)
                return false;
        }
        return true;
    }
    int Total() const { return total_; }
    int Count(ScreenOutlinePen pen) const
    {
        int sum = 0;
        for (const auto& [outline, count] : counts_)
            sum += std::get<4>(outline) == pen ? count : 0;
        return sum;
    }
    void Clear()
    {
        counts_.clear();
        total_ = 0;
    }

private:
    std::map<std::tuple<long, long, long, long, ScreenOutlinePen>, int> counts_;
    int total_ = 0;
};

class Docking : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().Title = kTitle;
        DeleteSetting(kTitle, L"PosSettings");
        DeleteSetting(kTitle, L"Docking");
        main.Show();
        main.Move(0, 0, 14000, 11000);
        ShowAllSites();
        for (int index = 0; index < 4; ++index) {
            DockingPlace& site = main.dockPlace[index];
            auto docked = site.Docked, undocked = site.Undocked;
            auto resized = site.Resize;
            site.Docked = [this, index, docked](HWND window) {
                log.push_back(L"site " + std::to_wstring(index) + L" Docked");
                docked(window);
            };
            site.Undocked = [this, index, undocked](HWND window) {
                log.push_back(L"site " + std::to_wstring(index) + L" Undocked");
                undocked(window);
            };
            site.Resize = [this, index, resized] {
                log.push_back(L"site " + std::to_wstring(index) + L" Resize");
                resized();
            };
        }
    }
    void TearDown() override
    {
        main.Unload();
        DeleteSetting(kTitle, L"PosSettings");
    }

    void ShowAllSites()
    {
        for (DockingPlace& site : main.dockPlace)
            site.SetVisible(true);
        main.ArrangeDockSites();
    }

    // The output window, loaded floating, its caption's events logged.
    void LoadFloatingOutput(frmOutput& output)
    {
        SaveSetting(kTitle, L"PosSettings", L"frmOutput_DockedTo", L"0");
        output.Load();
        auto docked = output.dckForm.Docked;
        output.dckForm.Docked = [this, &output, docked](const std::wstring& side, short index) {
            log.push_back(L"bar Docked " + side + L" " + std::to_wstring(index) + L" while " +
                          std::to_wstring(output.dckForm.IsDocked()));
            docked(side, index);
        };
        output.ShowForm();
    }

    frmMain main;
    std::vector<std::wstring> log;
};

using Log = std::vector<std::wstring>;

}

TEST_F(Docking, TheOutputWindowDocksAtTheBottomAndUndocksToItsPlace)
{
    frmOutput output;
    LoadFloatingOutput(output);
    ASSERT_EQ(output.dckForm.IsDocked(), 0);
    const HWND window = output.hWnd();
    const LONG_PTR floatingStyle = GetWindowLongPtrW(window, GWL_STYLE);
    const HWND floatingParent = GetAncestor(window, GA_PARENT);
    EXPECT_EQ(GetWindow(window, GW_OWNER), main.hWnd());
    EXPECT_FALSE(floatingStyle & WS_CAPTION) << "the caption bar stands in for the title bar";

    output.dckForm.Dock(3);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), (floatingStyle & kDockedStyleMask) | WS_CHILD);
    EXPECT_EQ(GetParent(window), main.dockPlace[2].hWnd());
    EXPECT_EQ(log, (Log{L"site 2 Docked", L"bar Docked Bottom 3 while 3"}));
    EXPECT_EQ(output.dckForm.Look(), 1);
    EXPECT_TRUE(main.dockPlace[2].IsDocked());
    EXPECT_TRUE(output.BaseClass.IsDocked());

    // The bar runs down the left edge, the tab strip beside it.
    RECT bar = ScreenPlace(output.dckForm.hWnd()), strip = ScreenPlace(output.tStrip.hWnd());
    EXPECT_EQ(bar.right - bar.left, GetSystemMetrics(SM_CYSMCAPTION) - 2);
    EXPECT_EQ(strip.left, bar.right);

    // Nothing happens for a second window in the site, a bad index or docking off.
    log.clear();
    main.dockPlace[2].Dock(output.tStrip.hWnd());
    for (short index : {short{0}, short{-1}, short{5}})
        output.dckForm.Dock(index);
    output.dckForm.SetDocking(false);
    output.dckForm.Dock(4);
    output.dckForm.Undock();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(output.dckForm.IsDocked(), 3);
    EXPECT_EQ(GetParent(output.tStrip.hWnd()), window);
    output.dckForm.SetDocking(true);

    const RECT docked = ScreenPlace(window);
    output.dckForm.Undock();
    EXPECT_EQ(log, (Log{L"site 2 Undocked", L"bar Docked  -1 while 3"}));
    EXPECT_EQ(output.dckForm.IsDocked(), 0);
    EXPECT_EQ(output.dckForm.Look(), 0);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & ~WS_VISIBLE, floatingStyle & ~WS_VISIBLE);
    EXPECT_EQ(GetAncestor(window, GA_PARENT), floatingParent);
    EXPECT_EQ(GetWindow(window, GW_OWNER), main.hWnd());
    const RECT floating = ScreenPlace(window);
    EXPECT_TRUE(EqualRect(&floating, &docked)) << "it stands where it stood while docked";
    EXPECT_FALSE(main.dockPlace[2].IsDocked());
    EXPECT_FALSE(main.dockPlace[2].Visible()) << "the main window hides the emptied site";
    output.Unload();
}

TEST_F(Docking, DragsFollowTheReleaseTableAndEraseEveryOutline)
{
    frmOutput output;
    LoadFloatingOutput(output);
    OutlineRecord outlines;
    const HWND bar = output.dckForm.hWnd();
    auto grip = [&] {
        RECT place = ScreenPlace(bar);
        return POINT{place.left + 4, place.bottom - 3};
    };
    const POINT empty = Centre(main.MDIClient());

    // Floating, released over the free bottom site: it docks there.
    Drag(bar, grip(), {{grip().x + 5, grip().y + 5}, Centre(main.dockPlace[2].hWnd())});
    EXPECT_EQ(log, (Log{L"site 2 Docked", L"bar Docked Bottom 3 while 3"}));
    EXPECT_GT(outlines.Count(outlineThick), 0) << "a site under the mouse is outlined thick";
    EXPECT_TRUE(outlines.AllErased());

    // Docked, released over its own site: nothing happens.
    log.clear();
    const RECT site = ScreenPlace(main.dockPlace[2].hWnd());
    Drag(bar, grip(), {{site.left + 30, site.top + 10}, {site.right - 30, site.bottom - 10}});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(output.dckForm.IsDocked(), 3);
    EXPECT_TRUE(outlines.AllErased());

    // A press and release without movement changes nothing either.
    Drag(bar, grip(), {});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(outlines.AllErased());

    // Docked, released over another free site: out of the first, into the second.
    Drag(bar, grip(), {empty, Centre(main.dockPlace[1].hWnd())});
    EXPECT_EQ(log, (Log{L"site 2 Undocked", L"bar Docked  -1 while 3", L"site 1 Docked",
                        L"bar Docked Right 2 while 2"}));
    EXPECT_EQ(output.dckForm.Look(), 2);
    EXPECT_TRUE(outlines.AllErased());

    // Docked, released where no free site is: it floats at the thin outline,
    // 2 pixels wider.
    log.clear();
    outlines.Clear();
    RECT client{};
    GetClientRect(output.hWnd(), &client);
    const POINT from = grip();
    const RECT before = ScreenPlace(output.hWnd());
    Drag(bar, from, {{from.x - 20, from.y}, empty});
    EXPECT_EQ(log, (Log{L"site 1 Undocked", L"bar Docked  -1 while 2"}));
    const RECT floating = ScreenPlace(output.hWnd());
    EXPECT_EQ(floating.left, empty.x - (from.x - before.left));
    EXPECT_EQ(floating.top, empty.y - (from.y - before.top));
    EXPECT_EQ(floating.right - floating.left, client.right + 2);
    EXPECT_EQ(floating.bottom - floating.top, client.bottom);
    EXPECT_GT(outlines.Count(outlineThin), 0);
    EXPECT_TRUE(outlines.AllErased());

    // Floating over a site that holds another window: thin, and it floats.
    frmOutput other;
    {
        SaveSetting(kTitle, L"PosSettings", L"frmOutput_DockedTo", L"4");
        other.Load();
    }
    ASSERT_EQ(other.dckForm.IsDocked(), 4);
    log.clear();
    outlines.Clear();
    Drag(bar, grip(), {Centre(main.dockPlace[3].hWnd())});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(outlines.Count(outlineThick), 0);
    EXPECT_EQ(output.dckForm.IsDocked(), 0);
    other.Unload();

    // Docking off: always thin, always floating.
    output.dckForm.SetDocking(false);
    outlines.Clear();
    Drag(bar, grip(), {Centre(main.dockPlace[0].hWnd())});
    EXPECT_EQ(output.dckForm.IsDocked(), 0);
    EXPECT_EQ(outlines.Count(outlineThick), 0);
    EXPECT_TRUE(outlines.AllErased());
    output.dckForm.SetDocking(true);

    // Not moveable: a press starts no drag and the release does nothing.
    output.dckForm.SetMoveable(false);
    const RECT still = ScreenPlace(output.hWnd());
    outlines.Clear();
    Drag(bar, grip(), {Centre(main.dockPlace[0].hWnd())});
    EXPECT_EQ(outlines.Total(), 0);
    EXPECT_EQ(output.dckForm.IsDocked(), 0);
    const RECT after = ScreenPlace(output.hWnd());
    EXPECT_TRUE(EqualRect(&still, &after));
    output.dckForm.SetMoveable(true);

    // A drag that loses the mouse before the release ends like a release
    // without a drop: outline erased, nothing moved, no drag left.
    outlines.Clear();
    Mouse(bar, WM_LBUTTONDOWN, grip(), MK_LBUTTON);
    Mouse(bar, WM_MOUSEMOVE, Centre(main.dockPlace[0].hWnd()), MK_LBUTTON);
    ReleaseCapture();
    EXPECT_TRUE(outlines.AllErased());
    EXPECT_GT(outlines.Total(), 0);
    Mouse(bar, WM_LBUTTONUP, Centre(main.dockPlace[0].hWnd()), 0);
    EXPECT_EQ(output.dckForm.IsDocked(), 0);
    const RECT unmoved = ScreenPlace(output.hWnd());
    EXPECT_TRUE(EqualRect(&still, &unmoved));
    output.Unload();
}

TEST_F(Docking, TheCloseButtonHidesTheOutputWindowOnlyWhenReleasedOnIt)
{
    frmOutput output;
    LoadFloatingOutput(output);
    output.Output(L"kept");
    const HWND bar = output.dckForm.hWnd();
    const clsCloseButton& button = output.dckForm.CloseButtonPlace();
    ASSERT_FALSE(button.Hidden());
    auto on = [&] {
        POINT point{button.Left() + 2, button.Top() + 2};
        ClientToScreen(bar, &point);
        return point;
    };
    auto off = [&] {
        POINT point{2, 2};
        ClientToScreen(bar, &point);
        return point;
    };

    Drag(bar, on(), {off()});
    EXPECT_TRUE(output.Visible()) << "released outside the button";
    Drag(bar, off(), {off(), on()});
    EXPECT_TRUE(output.Visible()) << "pressed outside: a drag, no close";
    Mouse(bar, WM_LBUTTONDOWN, on(), MK_LBUTTON);
    Mouse(bar, WM_MOUSEMOVE, off(), MK_LBUTTON);
    Mouse(bar, WM_MOUSEMOVE, on(), MK_LBUTTON);
    Mouse(bar, WM_LBUTTONUP, on(), 0);
    EXPECT_FALSE(output.Visible());
    EXPECT_TRUE(output.Loaded());
    EXPECT_EQ(output.lstView.ItemCount(), 1);

    // The user's close from the system menu hides it too.
    output.ShowForm();
    SendMessageW(output.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(output.Loaded());
    EXPECT_FALSE(output.Visible());
    EXPECT_EQ(output.lstView.ItemCount(), 1);
    output.Unload();
}

TEST_F(Docking, SplitterDragsKeepTheSitesWithinTheirLimits)
{
    OutlineRecord bars;
    DockingPlace& left = main.dockPlace[0];
    auto width = [](DockingPlace& site) { return ScreenPlace(site.hWnd()).right - ScreenPlace(site.hWnd()).left; };
    auto height = [](DockingPlace& site) { return ScreenPlace(site.hWnd()).bottom - ScreenPlace(site.hWnd()).top; };
    RECT client{};
    GetClientRect(main.hWnd(), &client);
    const long start = width(left);
    const POINT grip = Centre(left.ms());

    // To three quarters of the client width or beyond: the site keeps its width.
    const long tooFar = client.right * 3 / 4 - start + 1;
    Drag(left.ms(), grip, {{grip.x + 20, grip.y}, {grip.x + tooFar, grip.y}});
    EXPECT_EQ(width(left), start);
    EXPECT_EQ(log, (Log{L"site 0 Resize"}));
    EXPECT_GT(bars.Total(), 0) << "the bar still follows the mouse";
    EXPECT_TRUE(bars.AllErased());

    // Within the limits it takes the new width, 15 twips to the pixel.
    log.clear();
    Drag(left.ms(), grip, {{grip.x + 100, grip.y}});
    EXPECT_EQ(width(left), start + 100);
    EXPECT_EQ(log, (Log{L"site 0 Resize"}));

    // Not down to 3 × 75 twips (15 pixels) or less.
    const POINT moved = Centre(left.ms());
    Drag(left.ms(), moved, {{moved.x - (start + 100 - 15), moved.y}});
    EXPECT_EQ(width(left), start + 100);
    Drag(left.ms(), moved, {{moved.x - (start + 100 - 16), moved.y}});
    EXPECT_EQ(width(left), 16);

    // A right site grows dragged left, a bottom site dragged up.
    DockingPlace& right = main.dockPlace[1];
    const long rightWidth = width(right);
    Drag(right.ms(), Centre(right.ms()), {{Centre(right.ms()).x - 40, Centre(right.ms()).y}});
    EXPECT_EQ(width(right), rightWidth + 40);
    DockingPlace& bottom = main.dockPlace[2];
    const long bottomHeight = height(bottom);
    Drag(bottom.ms(), Centre(bottom.ms()), {{Centre(bottom.ms()).x, Centre(bottom.ms()).y - 30}});
    EXPECT_EQ(height(bottom), bottomHeight + 30);
    EXPECT_EQ(ScreenPlace(main.sbStatusBar.hWnd()).top, ScreenPlace(bottom.hWnd()).bottom)
        << "the status bar stays below the bottom site";

    // No movement: nothing changes, yet Resize is raised and no bar is left.
    log.clear();
    bars.Clear();
    Drag(bottom.ms(), Centre(bottom.ms()), {});
    EXPECT_EQ(height(bottom), bottomHeight + 30);
    EXPECT_EQ(log, (Log{L"site 2 Resize"}));
    EXPECT_EQ(bars.Total(), 0);

    // A splitter drag that loses the mouse: bar erased, nothing resized, no Resize.
    log.clear();
    bars.Clear();
    Mouse(bottom.ms(), WM_LBUTTONDOWN, Centre(bottom.ms()), MK_LBUTTON);
    Mouse(bottom.hWnd(), WM_MOUSEMOVE, {Centre(bottom.ms()).x, Centre(bottom.ms()).y - 10}, MK_LBUTTON);
    Mouse(bottom.hWnd(), WM_MOUSEMOVE, {Centre(bottom.ms()).x, Centre(bottom.ms()).y - 20}, MK_LBUTTON);
    ReleaseCapture();
    Mouse(bottom.hWnd(), WM_LBUTTONUP, {Centre(bottom.ms()).x, Centre(bottom.ms()).y - 20}, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(height(bottom), bottomHeight + 30);
    EXPECT_TRUE(bars.AllErased());
}

TEST_F(Docking, InLoadingKeepsTheBarAndTheDockedWindowInPlace)
{
    frmOutput output;
    LoadFloatingOutput(output);
    output.dckForm.Dock(1);
    DockingPlace& left = main.dockPlace[0];
    const RECT bar = ScreenPlace(left.ms()), window = ScreenPlace(output.hWnd());
    left.SetInLoading(true);
    SetWindowPos(left.hWnd(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    left.ResizeAll();
    RECT barNow = ScreenPlace(left.ms()), windowNow = ScreenPlace(output.hWnd());
    EXPECT_TRUE(EqualRect(&bar, &barNow));
    EXPECT_TRUE(EqualRect(&window, &windowNow));
    left.SetInLoading(false);
    left.Refresh();
    windowNow = ScreenPlace(output.hWnd());
    barNow = ScreenPlace(left.ms());
    RECT site = ScreenPlace(left.hWnd());
    EXPECT_EQ(windowNow.right, barNow.left) << "the window fills the site up to the bar";
    EXPECT_EQ(barNow.right, site.right);
    EXPECT_EQ(windowNow.bottom, site.bottom);
    output.Unload();
}

TEST_F(Docking, TheSupportObjectDocksIntoTheSavedSiteAndDockableSwitchesIt)
{
    // First time: the first free site, in the order left, right, bottom, top.
    SaveSetting(kTitle, L"PosSettings", L"frmOutput_DockedTo", L"-1");
    {
        frmOutput first;
        first.Load();
        EXPECT_EQ(first.dckForm.IsDocked(), 1);
        frmOutput second;
        second.Load();
        EXPECT_EQ(second.dckForm.IsDocked(), 2);
        second.Unload();
        first.Unload();
    }
    // A saved bottom site with its height.
    SaveSetting(kTitle, L"PosSettings", L"frmOutput_DockedTo", L"3");
    SaveSetting(kTitle, L"PosSettings", L"frmOutput_DockHeight", L"1800");
    frmOutput output;
    output.Load();
    EXPECT_EQ(output.dckForm.IsDocked(), 3);
    EXPECT_NEAR(main.dockPlace[2].Height(), 1800, 15);
    output.ShowForm();
    output.Unload();
    EXPECT_EQ(GetSetting(kTitle, L"PosSettings", L"frmOutput_DockedTo"), L"3");
    EXPECT_EQ(GetSetting(kTitle, L"PosSettings", L"frmOutput_DockHeight"), L"1800");

    // Dockable off undocks it and makes it 10 pixels wider; again, nothing.
    frmOutput again;
    again.Load();
    ASSERT_EQ(again.dckForm.IsDocked(), 3);
    again.ShowForm();
    const RECT docked = ScreenPlace(again.hWnd());
    SaveSetting(kTitle, L"Docking", L"OUTPUT_WINDOW_DOCKABLE", L"0");
    again.DockablePropChanged();
    EXPECT_EQ(again.dckForm.IsDocked(), 0);
    EXPECT_FALSE(again.dckForm.Docking());
    EXPECT_TRUE(GetWindowLongPtrW(again.hWnd(), GWL_STYLE) & WS_THICKFRAME);
    const RECT widened = ScreenPlace(again.hWnd());
    EXPECT_EQ(widened.right - widened.left, docked.right - docked.left + 10);
    again.DockablePropChanged();
    const RECT same = ScreenPlace(again.hWnd());
    EXPECT_TRUE(EqualRect(&widened, &same));
    again.Unload();
    DeleteSetting(kTitle, L"Docking");
}
