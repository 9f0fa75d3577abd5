// The "Set active configuration" and "Batch build" dialogs on a MinGW
// project, driven by window messages, with their questions and messages
// answered by the test's responder.
#include "DialogDriver.h"

#include "BuilderFixture.h"
#include "frmActiveConfig.h"
#include "frmBatchBuild.h"

#include "DialogResponder.h"

#include <filesystem>

namespace cbuilder::win::testing {
namespace {

using velkast::testing::DialogResponder;

// Default holds the number of a ConfigN key, counted from 1. Default=2 therefore means
// MINGW32-Release, which is row 1 of the list, where rows count from 0.
const char kSettings[] = "[MINGWConfigs]\r\nNum=3\r\nConfig1=MINGW32-Debug\r\nConfig2=MINGW32-Release\r\n"
                         "Config3=Profile\r\nDefault=2\r\n";

// Each test starts with a new project that has no settings file yet. A test writes one when it
// needs particular configurations and leaves it out to see how a dialog treats a project without
// any.
class ConfigDialogs : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        // The tests write their configurations under [MINGWConfigs], so the compiler option has to
        // name MINGW for the dialogs to look there.
        SetCompilerOption("MINGW");
        NewProject("demo.vkp");
    }
    std::string Settings() const { return library_.SettingsFileName(); }
    static std::vector<std::wstring> Rows(const velkast::forms::ListBox& list)
    {
        std::vector<std::wstring> rows;
        for (long row = 0; row < list.ListCount(); ++row)
            rows.push_back(list.List(row));
        return rows;
    }
    static std::vector<std::wstring> Texts(const DialogResponder& responder)
    {
        std::vector<std::wstring> texts;
        // The title is checked here for each box, so a test that compares the texts covers the
        // titles as well. EXPECT lets the loop finish after a wrong title, and ASSERT could not be
        // used in a function that returns a value.
        for (const DialogResponder::Box& box : responder.Boxes()) {
            EXPECT_EQ(box.title, L"VelkCBuilder");
            texts.push_back(box.text);
        }
        return texts;
    }
};

using Strings = std::vector<std::wstring>;

TEST_F(ConfigDialogs, ActiveConfigurationListsTheNamesAndSelectsTheDefault)
{
    WriteFile(Settings(), kSettings);
    frmActiveConfig dialog(library_);
    // No box is expected here. The responder records one that does come up, and the check on
    // Boxes() then fails.
    DialogResponder responder(L"");
    dialog.InitDialog();
    EXPECT_EQ(dialog.Caption(), L"Set active configuration");
    EXPECT_EQ(Rows(dialog.lstConfig), (Strings{L"MINGW32-Debug", L"MINGW32-Release", L"Profile"}));
    // The item data carries the number from the ConfigN key: row 2 holds 3, the value that OK
    // later writes as Default.
    EXPECT_EQ(dialog.lstConfig.ItemData(2), 3);
    EXPECT_EQ(dialog.lstConfig.ListIndex(), 1);
    EXPECT_TRUE(responder.Boxes().empty());

    dialog.Show();
    ChooseRow(dialog.lstConfig, 2);
    Click(dialog.cmdOK);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_NE(ReadFile(Settings()).find("Default=3\r\n"), std::string::npos);

    // A double click on a row does what OK does.
    dialog.Show();
    // OK only hid the dialog, so the same object is shown again without a new InitDialog. The
    // notification is the double click alone and cmdOK is not pressed; row 0 must give Default=1.
    ChooseRow(dialog.lstConfig, 0, LBN_DBLCLK);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_NE(ReadFile(Settings()).find("Default=1\r\n"), std::string::npos);
    dialog.Unload();
}

TEST_F(ConfigDialogs, ActiveConfigurationOkWithoutASelectionStaysOpen)
{
    // The empty Config2 ends the list after A. The default is number 3, which has no row, so
    // nothing is selected and OK has nothing to write.
    WriteFile(Settings(), "[MINGWConfigs]\r\nNum=3\r\nConfig1=A\r\nConfig2=\r\nConfig3=C\r\nDefault=3\r\n");
    frmActiveConfig dialog(library_);
    DialogResponder responder(L"", IDNO);
    dialog.InitDialog();
    EXPECT_TRUE(responder.Boxes().empty());
    EXPECT_EQ(Rows(dialog.lstConfig), Strings{L"A"}) << "the list stops at the first empty name";
    EXPECT_EQ(dialog.lstConfig.ListIndex(), -1) << "the default C is not listed";
    // The text is taken after InitDialog, so the comparisons below cover exactly what OK and
    // Cancel do to the file.
    const std::string before = ReadFile(Settings());
    dialog.Show();
    Click(dialog.cmdOK);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(ReadFile(Settings()), before);

    Click(dialog.cmdHelp);
    ASSERT_FALSE(documents_.calls.empty());
    // The recorded call consists of the method's name and its arguments, separated by bars. The
    // context number comes from the dialog itself, so the test does not depend on its value.
    EXPECT_EQ(documents_.calls.back(), L"PresentHelpFile|" + std::to_wstring(dialog.HelpContextID) + L"|");
    Click(dialog.cmdCancel);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(ReadFile(Settings()), before);
    dialog.Unload();
}

TEST_F(ConfigDialogs, ActiveConfigurationOffersToMakeTheDefaultOnes)
{
    {
        // The inner block ends the first dialog and its responder before the second pair is made,
        // so each question is recorded by its own responder.
        frmActiveConfig dialog(library_);
        DialogResponder responder(L"", IDNO);
        dialog.InitDialog();
        EXPECT_EQ(Texts(responder), Strings{L"There are no configurations specified for this project. "
                                            L"Do you want to make default configurations?"});
        EXPECT_EQ(dialog.lstConfig.ListCount(), 0);
        // As No leaves no file behind, the second dialog below finds the same state and has to ask
        // again.
        EXPECT_FALSE(std::filesystem::exists(Settings())) << "No makes nothing";
        dialog.Unload();
    }
    frmActiveConfig dialog(library_);
    DialogResponder responder(L"", IDYES);
    dialog.InitDialog();
    EXPECT_EQ(Texts(responder).size(), 1u);
    EXPECT_EQ(Rows(dialog.lstConfig), (Strings{L"MINGW32-Debug", L"MINGW32-Release"}));
    // With freshly made configurations the first one is selected, so OK would have a row to work
    // with at once.
    EXPECT_EQ(dialog.lstConfig.ListIndex(), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("MingwMakefile")));
    dialog.Unload();
}

TEST_F(ConfigDialogs, BatchBuildTicksEveryConfigurationAndHandsTheTickedOnesOver)
{
    // Num=4 is the upper bound, so Config5 is not read. Config2 is empty and is skipped without
    // ending the list, unlike in the active configuration dialog. Rows 0, 1 and 2 thus stand for
    // Config1, Config3 and Config4.
    WriteFile(Settings(), "[MINGWConfigs]\r\nNum=4\r\nConfig1=MINGW32-Debug\r\nConfig2=\r\n"
                          "Config3=MINGW32-Release\r\nConfig4=Profile\r\nConfig5=Beyond\r\n");
    frmBatchBuild dialog(library_);
    DialogResponder responder(L"");
    dialog.InitDialog();
    EXPECT_TRUE(responder.Boxes().empty());
    EXPECT_EQ(dialog.Caption(), L"Batch build");
    ASSERT_EQ(dialog.lstConfig.ListCount(), 3) << "empty names skipped, stopping at Num";
    for (long row = 0; row < 3; ++row)
        EXPECT_TRUE(dialog.lstConfig.Checked(row)) << row;
    EXPECT_EQ(dialog.lstConfig.List(2), L"Profile");

    dialog.Show();
    // Clearing the middle row shows that the results are numbered anew: Profile is row 2 of the
    // list but becomes result 2 of the two that stay ticked, counted from 1.
    TickRow(dialog.lstConfig, 1, false);
    Click(dialog.cmdOK);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(dialog.ResultOK);
    EXPECT_EQ(dialog.SelectedConfigs(1), "MINGW32-Debug");
    EXPECT_EQ(dialog.SelectedConfigs(2), "Profile");
    // A number past the last ticked configuration, zero or a negative one gives an empty string,
    // so a caller can count up from 1 until it meets one.
    EXPECT_EQ(dialog.SelectedConfigs(3), "");
    EXPECT_EQ(dialog.SelectedConfigs(0), "");
    EXPECT_EQ(dialog.SelectedConfigs(-1), "");
    dialog.Unload();
}

TEST_F(ConfigDialogs, BatchBuildWithNothingTickedOrCancelledGivesNoResult)
{
    // No settings file is written first. This dialog makes the default configurations without
    // asking, where the active configuration dialog puts a question.
    frmBatchBuild dialog(library_);
    DialogResponder responder(L"");
    dialog.InitDialog();
    EXPECT_TRUE(responder.Boxes().empty());
    EXPECT_TRUE(std::filesystem::exists(Settings())) << "a project without settings gets the default ones";
    ASSERT_EQ(dialog.lstConfig.ListCount(), 2);
    dialog.Show();
    TickRow(dialog.lstConfig, 0, false);
    TickRow(dialog.lstConfig, 1, false);
    // OK with no row ticked still closes the dialog, but it counts as no result, just as Cancel
    // does.
    Click(dialog.cmdOK);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.ResultOK);
    EXPECT_EQ(dialog.SelectedConfigs(1), "");

    // A new InitDialog on the same object prepares the second run, in which Cancel is pressed
    // instead of OK.
    dialog.InitDialog();
    dialog.Show();
    Click(dialog.cmdCancel);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.ResultOK);
    dialog.Unload();
}

TEST_F(ConfigDialogs, BatchBuildWithoutNumSaysItCannotBuild)
{
    // Config1 is named in both contents, so it is Num that decides: a missing Num and Num=0 both
    // mean that there are no configurations. The settings file exists, and no default ones are
    // made in this case.
    for (const char* content : {"[MINGWConfigs]\r\nConfig1=MINGW32-Debug\r\n",
                                "[MINGWConfigs]\r\nNum=0\r\nConfig1=MINGW32-Debug\r\n"}) {
        WriteFile(Settings(), content);
        frmBatchBuild dialog(library_);
        DialogResponder responder(L"");
        dialog.InitDialog();
        EXPECT_EQ(Texts(responder), Strings{L"Can't find any configuration for this project and current compiler. "
                                            L"Can not batch build!"})
            << content;
        EXPECT_EQ(dialog.lstConfig.ListCount(), 0);
        // The dialog can still be shown after the message, and OK on its empty list must not
        // report a result.
        dialog.Show();
        Click(dialog.cmdOK);
        EXPECT_FALSE(dialog.ResultOK);
        dialog.Unload();
    }
}

} // namespace
} // namespace cbuilder::win::testing
