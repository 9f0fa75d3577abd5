// The main window's View, Help and Tools commands: the bars, the output
// window, the web address, the release notes, the tips and the object viewer.
#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"
#include "ShellHandOff.h"
#include "frmMain.h"
#include "frmObjectExplorer.h"
#include "frmOutput.h"
#include "frmTip.h"
#include "mdlCommonDialog.h"
#include "Programs.h"

#include <atomic>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

using namespace velkast::shell;
using namespace velkast::forms;
using velkast::testing::DialogResponder;
using velkast::workspace::ExistingObjectExplorer;
using velkast::workspace::frmObjectExplorer;
using velkast::workspace::ReleaseObjectExplorer;

namespace {

const wchar_t kTitle[] = L"VelkastShellTests";

// Records the hand-offs to the system in place of a browser and a beep.
class ViewHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().Title = kTitle;
        saved_ = ShellHandOffs();
        ShellHandOffs().Open = [this](const std::wstring& target) { opened.push_back(target); };
        ShellHandOffs().Beep = [this] { ++beeps; };
    }
    void TearDown() override
    {
        ShellHandOffs() = saved_;
        DeleteSetting(kTitle, L"Settings");
    }

    std::vector<std::wstring> opened;
    int beeps = 0;

private:
    ShellHandOff saved_;
};

}

TEST_F(ViewHelp, BarsToggleAndAreNotKeptAcrossAStart)
{
    {
        frmMain main;
        main.Load();
        EXPECT_TRUE(main.mnuViewToolbar.Checked());
        EXPECT_TRUE(main.mnuViewStatusBar.Checked());
        main.mnuViewToolbar.Click();
        EXPECT_FALSE(main.tbToolBar.Visible());
        EXPECT_FALSE(main.mnuViewToolbar.Checked());
        main.mnuViewStatusBar.Click();
        EXPECT_FALSE(main.sbStatusBar.Visible());
        main.mnuViewStatusBar.Click();
        EXPECT_TRUE(main.sbStatusBar.Visible());
        EXPECT_TRUE(main.mnuViewStatusBar.Checked());
        main.mnuViewStatusBar.Click();
        main.Unload();
    }
    // Both bars were hidden as the window went: the next start shows them.
    frmMain next;
    next.Load();
    EXPECT_TRUE(next.tbToolBar.Visible());
    EXPECT_TRUE(next.mnuViewToolbar.Checked());
    EXPECT_TRUE(next.sbStatusBar.Visible());
    EXPECT_TRUE(next.mnuViewStatusBar.Checked());
    next.Unload();
}

TEST_F(ViewHelp, WebWithoutAnAddressBeepsAndWhatsNewSaysWhereToLook)
{
    frmMain main;
    main.Load();
    main.mnuHelpWeb.Click();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(opened.empty());
    {
        // No whatsnew.htm beside the test program.
        DialogResponder responder(L"");
        main.mnuHelpWhatsNew.Click();
        const auto boxes = responder.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, kTitle);
        EXPECT_EQ(boxes[0].text,
                  L"There is not file WhatsNew.HTM in your installation directory. Go to\r\n\r\nto get more information");
    }
    EXPECT_TRUE(opened.empty());
    main.Unload();
}

TEST_F(ViewHelp, CtrlBTogglesTheOutputWindowAndTheMenuTicksFollow)
{
    frmMain main;
    main.Show();
    frmOutput output;
    output.Load();
    output.ShowForm();
    main.mnuView.Click();
    EXPECT_TRUE(main.mnuViewOutput.Checked());
    EXPECT_TRUE(main.ChooseShortcut(FCONTROL, 'B'));
    EXPECT_FALSE(output.Visible());
    // The View menu dropped down before the command: its tick is put right
    // the next time it drops down.
    EXPECT_TRUE(main.mnuViewOutput.Checked());
    main.mnuView.Click();
    EXPECT_FALSE(main.mnuViewOutput.Checked());
    EXPECT_TRUE(main.ChooseShortcut(FCONTROL, 'B'));
    EXPECT_TRUE(output.Visible());
    output.Unload();
    main.Unload();
}

TEST_F(ViewHelp, F6KeepsOneObjectViewerAndItsMenuElementsReachIt)
{
    frmMain main;
    main.Show();
    EXPECT_EQ(ExistingObjectExplorer(), nullptr);
    EXPECT_FALSE(main.mnuObjView.Visible());
    EXPECT_EQ(main.mnuObjViewItem(0).Caption(), L"Item 1");

    EXPECT_TRUE(main.ChooseShortcut(0, VK_F6));
    frmObjectExplorer* viewer = ExistingObjectExplorer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->Visible());
    EXPECT_EQ(viewer->Tag, L"viewer");
    EXPECT_EQ(viewer->Caption(), L"Object viewer");
    EXPECT_EQ(main.Children(), std::vector<Form*>{viewer});

    viewer->SetWindowState(vbMinimized);
    EXPECT_TRUE(main.ChooseShortcut(0, VK_F6));
    EXPECT_EQ(ExistingObjectExplorer(), viewer);
    EXPECT_EQ(main.Children(), std::vector<Form*>{viewer});

    // The viewer has no server table yet: an element naming its entry 2
    // opens nothing.
    main.mnuObjViewItem(0).Tag = L"2";
    main.mnuObjViewItem(0).Click();
    EXPECT_EQ(ExistingObjectExplorer(), viewer);
    EXPECT_EQ(viewer->lvInterfaceView.ItemCount(), 0);

    ReleaseObjectExplorer();
    EXPECT_EQ(ExistingObjectExplorer(), nullptr);
    EXPECT_TRUE(main.Children().empty());
    // A pop-up element chosen with no viewer makes one, not yet shown.
    main.mnuObjViewItem_Click(0);
    ASSERT_NE(ExistingObjectExplorer(), nullptr);
    EXPECT_FALSE(ExistingObjectExplorer()->Visible());
    ReleaseObjectExplorer();
    main.Unload();
}

TEST_F(ViewHelp, HelpTipsShowsTheTipThatWasCurrent)
{
    const std::wstring tips = velkast::testing::MakeTemporaryFolder(L"help tips") + L"\\TIPOFDAY.TXT";
    std::ofstream(tips.c_str(), std::ios::binary) << "first\r\nsecond\r\nthird\r\n";
    frmMain main;
    main.Show();
    frmTip tip;
    tip.Load();
    SetTipForm(&tip);
    tip.Random = [] { return 0.5; };
    ASSERT_TRUE(tip.LoadTips(tips));
    tip.cmdNextTip.Click();
    const std::wstring current = tip.lblTipText.Caption();
    EXPECT_EQ(current, L"third");

    // The modal tip window is read and closed by its close box once it shows.
    std::atomic<bool> shown{false};
    std::wstring shownText;
    std::thread closer([&] {
        for (int attempt = 0; attempt < 600 && !shown; ++attempt) {
            const HWND window = FindWindowW(nullptr, L"Tip of the Day");
            if (window && IsWindowVisible(window)) {
                wchar_t text[256] = {};
                GetWindowTextW(tip.lblTipText.hWnd(), text, 256);
                shownText = text;
                shown = true;
                PostMessageW(window, WM_CLOSE, 0, 0);
            } else {
                Sleep(100);
            }
        }
    });
    main.mnuHelpTips.Click();
    closer.join();
    EXPECT_TRUE(shown);
    EXPECT_EQ(shownText, current);
    EXPECT_FALSE(tip.Visible());
    EXPECT_TRUE(tip.Loaded());
    EXPECT_EQ(tip.lblTipText.Caption(), current);
    SetTipForm(nullptr);
    tip.Unload();
    main.Unload();
    DeleteSetting(App().EXEName, L"Options");
}
