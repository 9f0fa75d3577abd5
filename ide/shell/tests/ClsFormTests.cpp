// The window support object under Wine: a tool window's place restored and
// saved in the settings, and its keys reaching the main window's menu.
#include "clsForm.h"
#include "frmMain.h"

#include "Application.h"
#include "Screen.h"
#include "Settings.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using namespace velkast::forms;

namespace {

// Tests how clsForm restores, corrects and saves a tool window's place, and how it consumes menu
// shortcut keys. The fixture sets the application title, which names the settings the tests read
// and write, and shows a main window that owns the tool window. Each test writes the settings it
// needs before loading frmTool, because the place is applied during Load.
const wchar_t kTitle[] = L"VelkastShellTests";

class ToolWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().Title = kTitle;
        DeleteSetting(kTitle, L"PosSettings");
        main.Show();
    }
    void TearDown() override
    {
        main.Unload();
        DeleteSetting(kTitle, L"PosSettings");
    }

    frmMain main;
};

class frmTool : public Form {
public:
    // The design size of 5000 by 5000 differs from the default place of 2000 by 4000, so the first
    // test can tell that Init replaced it.
    frmTool() : Form(L"frmTool", FormDesign{L"Tool", 0, 0, 5000, 5000, vbSizableToolWindow}) {}
    clsForm BaseClass;

protected:
    void Form_Load() override { BaseClass.Init(*this, false); }
};

}

TEST_F(ToolWindow, PlaceStartsAtItsDefaultsAndIsSavedWhenTheUserClosesIt)
{
    {
        frmTool tool;
        tool.Load();
        // Places are in twips, and the tolerance of 15 is one pixel at 96 dpi, since a window can
        // only stand on whole pixels.
        EXPECT_NEAR(tool.Left(), 600, 15);
        EXPECT_NEAR(tool.Top(), 600, 15);
        EXPECT_NEAR(tool.Width(), 2000, 15);
        EXPECT_NEAR(tool.Height(), 4000, 15);
        EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrW(tool.hWnd(), GWLP_HWNDPARENT)), main.hWnd());
        tool.BaseClass.ShowWindow(true);
        EXPECT_TRUE(tool.Visible());
        tool.Move(900, 1200, 3000, 2500);
        // Closes the window as a user would; the settings checked below are written on this path.
        SendMessageW(tool.hWnd(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(tool.Loaded());
    }
    EXPECT_EQ(GetSetting(kTitle, L"PosSettings", L"frmTool_Visible"), L"1");
    EXPECT_EQ(GetSetting(kTitle, L"PosSettings", L"frmTool_WindowState"), L"0");

    SaveSetting(kTitle, L"PosSettings", L"frmTool_WindowState", L"1");  // minimized reads as normal
    frmTool again;
    again.Load();
    EXPECT_NEAR(again.Left(), 900, 15);
    EXPECT_NEAR(again.Top(), 1200, 15);
    EXPECT_NEAR(again.Width(), 3000, 15);
    EXPECT_NEAR(again.Height(), 2500, 15);
    EXPECT_EQ(again.WindowState(), vbNormal);
    again.Unload();
}

TEST_F(ToolWindow, ADamagedOrOversizedPlaceStillOpensTheWindowOnTheScreen)
{
    // Each value breaks in its own way: text that is no number reads as 0, a negative top is
    // raised to 0, a width of 100 grows to at least 300, and the huge height is cut to the
    // screen's.
    SaveSetting(kTitle, L"PosSettings", L"frmTool_Left", L"left");
    SaveSetting(kTitle, L"PosSettings", L"frmTool_Top", L"-500");
    SaveSetting(kTitle, L"PosSettings", L"frmTool_Width", L"100");
    SaveSetting(kTitle, L"PosSettings", L"frmTool_Height", L"99999999");
    frmTool tool;
    tool.Load();
    EXPECT_NEAR(tool.Left(), 0, 15);
    EXPECT_GE(tool.Width(), 300) << "raised to the least size";
    EXPECT_NEAR(tool.Height(), Screen::Height(), 15) << "cut to the screen";
    EXPECT_NEAR(tool.Top(), 0, 15);
    tool.Unload();
}

TEST_F(ToolWindow, KeysThatAreMenuShortcutsAreConsumed)
{
    frmTool tool;
    tool.Load();
    struct Case { int key; int shift; bool consumed; };
    const Case cases[] = {
        {VK_F4, 0, true},                    // File > Properties
        {'Q', vbCtrlMask, false},            // no item has Ctrl+Q
        {'A', 0, false},                     // a plain letter is typing
        {VK_F2, vbAltMask, false},           // Alt alone is not looked at
        {VK_F1, 0, false},                   // only F2 to F11 go alone
    };
    for (const Case& c : cases) {
        // OnKeyDown may change its arguments, so it gets copies. A consumed key comes back as 0,
        // while one that is not consumed keeps its code.
        int key = c.key, shift = c.shift;
        tool.BaseClass.OnKeyDown(key, shift);
        EXPECT_EQ(key == 0, c.consumed) << c.key;
    }
    tool.Unload();
}
