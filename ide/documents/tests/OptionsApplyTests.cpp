// Apply in the Options dialog with code windows open: without a new font it
// saves, stays open and recolours every open code window at once.
#include "DocumentsFixture.h"

#include "OptionsDriver.h"

#include "Settings.h"
#include "VariantText.h"

using namespace velkast::documents;
using namespace velkast::documents::testing;
using namespace velkast::shell::testing;
namespace forms = velkast::forms;

namespace {

// The fixture opens code windows through its base, clears the settings that would change the
// colours the test expects, and reads results back from each window's editor. Settings are cleared
// at both ends of a test, so neither a stored colour from an earlier run nor the one applied here
// reaches another test.
class OptionsApply : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        ClearSettings();
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the dialog loaded, so it is unloaded here, before the base takes
        // down the windows under it.
        if (velkast::shell::frmOptions* options = LoadedOptions())
            options->Unload();
        DocumentsTest::TearDown();
        ClearSettings();
    }
    static void ClearSettings()
    {
        for (const wchar_t* section : {L"EditorSetting", L"ListMembers", L"AutoParams", L"QuickHelpTime", L"Docking",
                                       L"FormSetting"})
            forms::DeleteSetting(kTitle, section);
        forms::DeleteSetting(L"Velkast", L"User Colors");
    }
    static long EditorColour(frmDocument& code, const wchar_t* property)
    {
        // The property comes back as text; std::stol throws if it does not start with a number.
        return std::stol(velkast::testing::TextOf(code.Editor().Get(property).Get()));
    }
};

}

TEST_F(OptionsApply, WithoutANewFontItStaysOpenAndRecoloursTheCodeWindows)
{
    frmDocument& headerWindow = Open(header);
    frmDocument& sourceWindow = Open(source);
    EXPECT_EQ(EditorColour(headerWindow, L"BackColor"), 16777215);
    main.mnuViewOptions.Click();
    velkast::shell::frmOptions* options = LoadedOptions();
    ASSERT_TRUE(options);
    EXPECT_FALSE(main.Enabled());
    // "Background color" is the first entry, selected when the dialog opens.
    {
        ColourChooser chooser(RGB(10, 20, 30));
        Click(options->cmdEditorColor);
    }
    Click(options->cmdApply);
    EXPECT_TRUE(options->Loaded());
    EXPECT_TRUE(options->Visible());
    // Apply gives the main window back although the dialog is still visible.
    EXPECT_TRUE(main.Enabled());
    // The colour is saved as a decimal number: 10 + 20 * 256 + 30 * 65536 = 1971210.
    EXPECT_EQ(forms::GetSetting(kTitle, L"EditorSetting", L"BACKGROUND COLOR"), L"1971210");
    for (frmDocument* code : {&headerWindow, &sourceWindow})
        EXPECT_EQ(EditorColour(*code, L"BackColor"), static_cast<long>(RGB(10, 20, 30)));
    Click(options->cmdCancel);
    EXPECT_FALSE(LoadedOptions());
}
