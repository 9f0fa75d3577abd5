// The main window's View and Help commands: the bars, the output window, the
// web address and the release notes.
#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"
#include "ShellHandOff.h"
#include "frmMain.h"
#include "frmOutput.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using namespace velkast::forms;
using velkast::testing::DialogResponder;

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
        main.Unload();
    }
    frmMain next;
    next.Load();
    EXPECT_TRUE(next.tbToolBar.Visible());
    EXPECT_TRUE(next.mnuViewToolbar.Checked());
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
