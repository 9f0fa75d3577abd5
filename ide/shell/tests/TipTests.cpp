// The tip window: its tips from a real file, Next Tip, the close box and the
// "Show Tips at Startup" setting under the program's file name.
#include "Application.h"
#include "Buttons.h"
#include "Programs.h"
#include "Settings.h"
#include "frmTip.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velkast::forms;
using namespace velkast::shell;

namespace {

class TipWindow : public testing::Test {
protected:
    // The setting outlives the window, so it is removed on both sides of each test; otherwise an
    // unticked box would carry over into the next one.
    void SetUp() override { DeleteSetting(App().EXEName, L"Options"); }
    void TearDown() override { DeleteSetting(App().EXEName, L"Options"); }

    // Binary mode writes the line ends exactly as the caller gave them. The stream is a temporary,
    // so the file is closed and complete before its path is returned.
    std::wstring TipFile(const char* text)
    {
        const std::wstring file = velkast::testing::MakeTemporaryFolder(L"tips") + L"\\TIPOFDAY.TXT";
        std::ofstream(file.c_str(), std::ios::binary) << text;
        return file;
    }
};

}

TEST_F(TipWindow, WithNoSettingTheBoxIsTickedAndUntickingIsKept)
{
    {
        frmTip tip;
        tip.Load();
        EXPECT_TRUE(tip.ShowAtStartup());
        EXPECT_EQ(tip.chkLoadTipsAtStartup.Value(), vbChecked);
        // The default is written back as well as shown: after loading without a setting, "1" is
        // already stored.
        EXPECT_EQ(GetSetting(App().EXEName, L"Options", L"Show Tips at Startup"), L"1");
        // No tip file beside the program: the label says how to make one.
        EXPECT_EQ(tip.lblTipText.Caption().substr(0, 42), L"That the TIPOFDAY.TXT file was not found? ");
        // Changing the box stores the value at once, without waiting for the window to close.
        tip.chkLoadTipsAtStartup.SetValue(vbUnchecked);
        EXPECT_EQ(GetSetting(App().EXEName, L"Options", L"Show Tips at Startup"), L"0");
        tip.Unload();
    }
    frmTip next;
    next.Load();
    EXPECT_FALSE(next.ShowAtStartup());
    EXPECT_EQ(next.chkLoadTipsAtStartup.Value(), vbUnchecked);
    next.Unload();
}

TEST_F(TipWindow, TipsComeFromNonEmptyLinesAndNextGoesRound)
{
    frmTip tip;
    tip.Load();
    // A fixed draw makes the first tip predictable: 0.9 among three tips lands on the third.
    // CurrentTip counts from 1, and the blank lines take no number.
    tip.Random = [] { return 0.9; };
    ASSERT_TRUE(tip.LoadTips(TipFile("first\r\n\r\nsecond\r\n\r\nthird\r\n")));
    EXPECT_EQ(tip.Tips().size(), 3u);
    EXPECT_EQ(tip.CurrentTip(), 3);
    EXPECT_EQ(tip.lblTipText.Caption(), L"third");
    // The third tip is the last, so the next one is the first again.
    tip.cmdNextTip.Click();
    EXPECT_EQ(tip.lblTipText.Caption(), L"first");
    // A file that cannot be read gives false and leaves the three tips already loaded in place.
    EXPECT_FALSE(tip.LoadTips(L"C:\\no such folder\\TIPOFDAY.TXT"));
    EXPECT_EQ(tip.Tips().size(), 3u);

    // A single tip: the draw ends on it.
    ASSERT_TRUE(tip.LoadTips(TipFile("only\n")));
    tip.DoNextTip();
    EXPECT_EQ(tip.lblTipText.Caption(), L"only");
    tip.Unload();
}

TEST_F(TipWindow, CloseBoxHidesAndTheSameTipShowsAgain)
{
    frmTip tip;
    tip.Load();
    tip.Random = [] { return 0.4; };
    ASSERT_TRUE(tip.LoadTips(TipFile("a\nb\nc\n")));
    tip.Show();
    const std::wstring shown = tip.lblTipText.Caption();
    // The close box only hides the window, which stays loaded with its tip. Unload is what ends
    // it, as the last lines check.
    SendMessageW(tip.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(tip.Loaded());
    EXPECT_FALSE(tip.Visible());
    tip.Show();
    EXPECT_EQ(tip.lblTipText.Caption(), shown);
    tip.Unload();
    EXPECT_FALSE(tip.Loaded());
}
