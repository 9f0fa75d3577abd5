// The options object and its dialog: the configurations in the settings,
// and the dialog's rule, choosers and OK.
#include "WindowFixture.h"

#include "ConsoleWindow.h"
#include "frmOptions.h"

#include "Application.h"
#include "ControlColors.h"
#include "DialogResponder.h"
#include "Settings.h"

using namespace tracewin;
using namespace tracewin::testing;
using velkast::forms::GetSetting;
using velkast::forms::SaveSetting;
using velkast::forms::vbChecked;
using velkast::forms::vbUnchecked;

namespace {

class OptionsTest : public WindowTest {
protected:
    // Fills the dialog from options, lets change set it, and presses OK.
    void EditAndConfirm(clsOptions& options, const std::function<void(frmOptions&)>& change)
    {
        // The dialog is filled and clicked without being run modally, so the test stays in control
        // between the steps. OK both writes the result into options and unloads the dialog;
        // callers then look at the object or the settings.
        frmOptions dialog;
        dialog.InitDialog(options);
        change(dialog);
        dialog.cmdOK.Click();
        EXPECT_FALSE(dialog.Loaded());
    }
};

// An edit control asks its parent for its colors, so the answer of the parent is what shows on the
// screen.
COLORREF BackgroundOf(const velkast::forms::TextBox& box)
{
    return velkast::testing::AskParentForColors(box.hWnd()).background;
}

} // namespace

TEST_F(OptionsTest, AConfigurationReadsItsSectionWithTheDefaultsOfWhatIsMissing)
{
    clsOptions options;
    options.LoadConfig(L"");
    EXPECT_EQ(options.ConfigName, L"default");
    EXPECT_EQ(options.StartupDir, velkast::forms::App().Path);
    EXPECT_EQ(options.CommandLine, L"");
    EXPECT_EQ(options.LOGFile, L"");
    EXPECT_FALSE(options.AlwaysOnTop);
    EXPECT_FALSE(options.DebugChildren);
    EXPECT_TRUE(options.AppendCRLF);

    // Numbers are what counts in these entries: "on" is read as false, "2" as true like any number
    // but 0 tested here, and "0" overrides a default that is true.
    SaveSetting(L"Tracewin", L"custom", L"AlwaysOnTop", L"on");
    SaveSetting(L"Tracewin", L"custom", L"DebugChildren", L"2");
    SaveSetting(L"Tracewin", L"custom", L"AppendCRLF", L"0");
    SaveSetting(L"Tracewin", L"custom", L"cmdLine", L"-v");
    // The object is loaded a second time, so values of the first section must not linger.
    options.LoadConfig(L"custom");
    EXPECT_EQ(options.ConfigName, L"custom");
    EXPECT_FALSE(options.AlwaysOnTop);
    EXPECT_TRUE(options.DebugChildren);
    EXPECT_FALSE(options.AppendCRLF);
    EXPECT_EQ(options.CommandLine, L"-v");
}

TEST_F(OptionsTest, TheDialogShowsTheConfigurationAndOKSavesItInItsSection)
{
    clsOptions options;
    options.LoadConfig(L"custom");
    frmOptions dialog;
    dialog.InitDialog(options);
    EXPECT_EQ(dialog.Caption(), L"Options (custom)");
    EXPECT_EQ(dialog.txtCurrentDir.Text(), velkast::forms::App().Path);
    EXPECT_EQ(dialog.cbAppendCRLF.Value(), vbChecked);
    EXPECT_EQ(dialog.cbCreateLog.Value(), vbUnchecked);
    dialog.txtCommandParams.SetText(L"--changed");
    dialog.cbDebugChild.SetValue(vbChecked);
    // OK writes the entire configuration, including AppendCRLF, which was never touched and had no
    // entry before.
    dialog.cmdOK.Click();

    EXPECT_EQ(GetSetting(L"Tracewin", L"custom", L"cmdLine"), L"--changed");
    EXPECT_EQ(GetSetting(L"Tracewin", L"custom", L"DebugChildren"), L"1");
    EXPECT_EQ(GetSetting(L"Tracewin", L"custom", L"AppendCRLF"), L"1");
    // Another section stays as it was, here without the entry.
    EXPECT_EQ(GetSetting(L"Tracewin", L"default", L"cmdLine", L"<missing>"), L"<missing>");
    // The caller's object is updated along with the settings, so it need not be loaded again.
    EXPECT_TRUE(options.DebugChildren);
}

TEST_F(OptionsTest, TheLogBoxIsEnabledAndWhiteOnlyWhileCreateLogIsChecked)
{
    clsOptions options;
    options.LoadConfig(L"");
    frmOptions dialog;
    dialog.InitDialog(options);
    EXPECT_FALSE(dialog.txtLog.Enabled());
    // The disabled box takes on a gray, and turns white when the check box enables it. Setting the
    // value from code runs the same rule as a click by the user.
    EXPECT_EQ(BackgroundOf(dialog.txtLog), RGB(192, 192, 192));
    dialog.cbCreateLog.SetValue(vbChecked);
    EXPECT_TRUE(dialog.txtLog.Enabled());
    EXPECT_EQ(BackgroundOf(dialog.txtLog), RGB(255, 255, 255));
    dialog.cbCreateLog.SetValue(vbUnchecked);
    EXPECT_FALSE(dialog.txtLog.Enabled());
}

TEST_F(OptionsTest, OKStoresNoLogUnlessCreateLogIsCheckedAndAPathGiven)
{
    clsOptions options;
    options.LoadConfig(L"");
    // The box is checked but the path is empty, which counts as no log.
    EditAndConfirm(options, [](frmOptions& dialog) {
        dialog.cbCreateLog.SetValue(vbChecked);
        dialog.txtLog.SetText(L"");
    });
    EXPECT_EQ(options.LOGFile, L"");
    // The entry exists and is empty; had OK skipped it, the default "<missing>" would come back.
    EXPECT_EQ(GetSetting(L"Tracewin", L"default", L"LOGFile", L"<missing>"), L"");

    // The reverse case: a path is given but the box is unchecked, so the path is dropped instead
    // of being kept for later.
    EditAndConfirm(options, [](frmOptions& dialog) {
        dialog.cbCreateLog.SetValue(vbUnchecked);
        dialog.txtLog.SetText(L"C:\\logs\\run.log");
    });
    EXPECT_EQ(options.LOGFile, L"");
    // A new dialog on the same object derives the check box from the stored path, and an empty
    // path leaves it unchecked.
    frmOptions reopened;
    reopened.InitDialog(options);
    EXPECT_EQ(reopened.cbCreateLog.Value(), vbUnchecked);
    EXPECT_EQ(reopened.txtLog.Text(), L"");
}

TEST_F(OptionsTest, TheChoosersFillTheirBoxes)
{
    clsOptions options;
    options.LoadConfig(L"");
    options.StartupDir = L"C:\\work\\";
    frmOptions dialog;
    dialog.InitDialog(options);
    {
        // The folder browser cancelled: the box's folder comes back without
        // its trailing backslash.
        velkast::testing::DialogResponder cancel(L"");
        dialog.cmdCurDir.Click();
        // The folder browser is counted among the other dialogs, as it is not a file dialog.
        EXPECT_EQ(cancel.OtherDialogTitles().size(), 1u);
    }
    EXPECT_EQ(dialog.txtCurrentDir.Text(), L"C:\\work");
    const std::wstring log = folder_ + L"chosen.log";
    {
        // The responder has to exist before the click, which returns only when the dialog has been
        // answered.
        velkast::testing::DialogResponder choose(log);
        // This button opens the chooser for the log file, whatever its name suggests.
        dialog.cmdCommandLine.Click();
        EXPECT_EQ(choose.FileDialogTitles(), std::vector<std::wstring>{L"Select LOG file"});
    }
    EXPECT_EQ(dialog.txtLog.Text(), log);
    // Choosing a file also checks the box, and that in turn enables the text box.
    EXPECT_EQ(dialog.cbCreateLog.Value(), vbChecked);
    EXPECT_TRUE(dialog.txtLog.Enabled());
}
