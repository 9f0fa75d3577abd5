// Formport with the real converter under Wine: fixture forms converted, then
// opened in the design surface (DESIGNPAD.DesignPadCtrl.1) and read back
// through its IControls and IProperties by name. VELKAST_VB_FORMS may name
// another folder of forms: each of its .frm files must convert or fail with
// one of Formport's messages, and never crash.
#include "ControlsFixtureSites.h"
#include "FormportRuns.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "Programs.h"
#include "VariantText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace formport::test {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::testing::TextOf;

const std::wstring designPadPath = DESIGNPAD_OCX;
const std::wstring converterPath = XML2VELK_DLL;
const std::wstring probePath = PROBE_CONTROL_DLL;

// Formport's own messages of a failed import, one of which ends its output.
constexpr const char* kFailureMessages[] = {
    "Errors encountered; aborting import\r\n",
    "Can't write to temp file - check your HD space\r\n",
    "Can't create component for creating VELKAST forms; avorting import process\r\n",
};

// Gives each test an emptied output folder and a live design surface in a window of its own. A
// test converts a form through ConvertAndLoad, then reads the surface back through Controls,
// FormProperties, Object and Text, which compare values as text.
class FormConversion : public ::testing::Test {
protected:
    // The registrations serve the whole suite: the design surface is created by its ProgID,
    // formport.exe finds the converter in the registry, and the probe control must be known for
    // its fixture block to be converted.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(velkast::testing::RegisterServer(designPadPath), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(converterPath), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(probePath), 0);
    }

    FormConversion() : folder_(velkast::testing::MakeTemporaryFolder(L"formport-conversion"))
    {
        // Files left by an earlier run would otherwise pass for the output of this one.
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove_all(entry.path());
        // STATIC is a system window class, so the host needs no class registration or window
        // procedure here.
        host_ = CreateWindowExW(0, L"STATIC", L"designpad host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        site_ = velkast::activex::ControlSite::Make<velkast::activex::ControlSite>();
        // The checks here are EXPECT because GoogleTest's ASSERT macros return from the function,
        // which a constructor does not allow.
        EXPECT_EQ(site_->CreateControl(L"DESIGNPAD.DesignPadCtrl.1"), S_OK);
        EXPECT_EQ(site_->Activate(host_, RECT {0, 0, 600, 440}), S_OK);
        surface_ = DispatchDriver(site_->Dispatch());
    }

    ~FormConversion() override
    {
        // Taken down in the reverse order of building: the surface's interface is let go first,
        // then the control is closed and released, and its parent window is destroyed last.
        surface_ = DispatchDriver();
        site_->Close();
        site_ = {};
        DestroyWindow(host_);
    }

    std::wstring Output(const std::wstring& name) const { return folder_ + L"\\" + name; }

    // Converts a form and loads the result into the surface.
    velkast::testing::CapturedRun ConvertAndLoad(const std::wstring& vbForm, const std::wstring& form)
    {
        // The class name is the same for each form, so a test can look for CConverted in the
        // loaded form's ___CClass property.
        const velkast::testing::CapturedRun run = RunFormport({vbForm, form, L"CConverted"});
        // A failed run is not loaded and raises no failure here; the caller judges the exit code
        // and output it gets back.
        if (run.exitCode == 0) {
            Variant loaded;
            EXPECT_EQ(surface_.Call(L"Load", {Variant(form)}, &loaded), S_OK);
            // The call's S_OK says only that Load ran; its returned value must also read True.
            EXPECT_EQ(TextOf(loaded.Get()), L"True") << form;
        }
        return run;
    }

    // Calls a member that should return an object. Any other result gives an empty driver, which
    // the caller can test through its Object().
    static DispatchDriver Object(DispatchDriver& from, const wchar_t* member, std::initializer_list<Variant> arguments)
    {
        Variant result;
        EXPECT_EQ(from.Call(member, arguments, &result), S_OK) << member;
        return DispatchDriver(result.Type() == VT_DISPATCH ? V_DISPATCH(&result.Get()) : nullptr);
    }
    // Numbers come back as text too, so an expected 42 is written "42".
    static std::wstring Text(DispatchDriver& object, const wchar_t* member, std::initializer_list<Variant> arguments = {})
    {
        Variant result;
        EXPECT_EQ(object.Call(member, arguments, &result), S_OK) << member;
        return TextOf(result.Get());
    }
    // Controls is fetched as a property, unlike Item in Object above, which is called with
    // arguments.
    DispatchDriver Controls()
    {
        Variant controls;
        EXPECT_EQ(surface_.Get(L"Controls", controls), S_OK);
        return DispatchDriver(controls.Type() == VT_DISPATCH ? V_DISPATCH(&controls.Get()) : nullptr);
    }
    DispatchDriver FormProperties()
    {
        Variant properties;
        EXPECT_EQ(surface_.Get(L"Properties", properties), S_OK);
        return DispatchDriver(properties.Type() == VT_DISPATCH ? V_DISPATCH(&properties.Get()) : nullptr);
    }

    // Declared first, so that it is constructed before the members that hold COM pointers and
    // destroyed after them.
    velkast::testing::ComApartment apartment_;
    std::wstring folder_;
    HWND host_ = nullptr;
    velkast::com::ComPtr<velkast::activex::ControlSite> site_;
    DispatchDriver surface_;
};

std::wstring Wide(const char* text)
{
    return velkast::com::WideFromAnsi(text);
}

TEST_F(FormConversion, TheDesignSurfaceShowsTheConvertedControls)
{
    const velkast::testing::CapturedRun run = ConvertAndLoad(FixturePath(L"Controls.frm"), Output(L"Controls.form"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The form's own warnings must come first, right under the heading. The others may stand
    // anywhere, but the line ends around them make sure that a whole line matches.
    EXPECT_TRUE(run.output.starts_with("WARNING:\r\nfrmControls: ICON, LINKTOPIC, STARTUPPOSITION not converted\r\n"))
        << run.output;
    EXPECT_NE(run.output.find("\r\ntmrTick: VB.Timer is not converted\r\n"), std::string::npos);
    EXPECT_NE(run.output.find("\r\nprbLevel: SCALE not converted\r\n"), std::string::npos)
        << "the probe control's library is registered: it is converted";

    DispatchDriver controls = Controls();
    // The loop below asks for items by index up to this count, so a mismatch ends the test here.
    ASSERT_EQ(Text(controls, L"Count"), std::to_wstring(std::size(kControlsFixtureSites)));
    long index = 0;
    // The controls must come in the table's order as well as with its values, as the index runs
    // from 0 beside the table.
    for (const FixtureSite& expected : kControlsFixtureSites) {
        DispatchDriver item = Object(controls, L"Item", {Variant(index++)});
        ASSERT_TRUE(item.Object()) << expected.name;
        EXPECT_EQ(Text(item, L"GetName"), Wide(expected.name));
        EXPECT_EQ(Text(item, L"GetClass"), Wide(expected.className)) << expected.name;
        // The four numbers are joined into one text so that a failure shows the whole place. The
        // table holds edges where the surface gives sizes: a left of 10 and a right of 90 are
        // expected as a width of 80.
        const std::wstring place = Text(item, L"GetPropertyValue", {Variant(L"(Left)")}) + L","
            + Text(item, L"GetPropertyValue", {Variant(L"(Top)")}) + L","
            + Text(item, L"GetPropertyValue", {Variant(L"(Width)")}) + L","
            + Text(item, L"GetPropertyValue", {Variant(L"(Height)")});
        EXPECT_EQ(place, std::to_wstring(expected.left) + L"," + std::to_wstring(expected.top) + L","
                             + std::to_wstring(expected.right - expected.left) + L","
                             + std::to_wstring(expected.bottom - expected.top))
            << expected.name;
    }
    // The form's system colour reached its controls as this system's RGB.
    DispatchDriver ok = Object(controls, L"Item", {Variant(L"cmdOK")});
    // A system colour left unconverted, such as 0x8000000F, has its high bit set. It would read as
    // a negative number or one far above 0xFFFFFF, and an RGB value lies between those bounds.
    const long backColour = std::stol(Text(ok, L"GetPropertyValue", {Variant(L"BackColor")}));
    EXPECT_TRUE(backColour >= 0 && backColour <= 0xFFFFFF) << backColour;
    DispatchDriver notes = Object(controls, L"Item", {Variant(L"txtNotes")});
    EXPECT_EQ(Text(notes, L"GetPropertyValue", {Variant(L"Text")}), L"First line\r\nSecond line");
    // The hosted probe control read its own properties from its block.
    DispatchDriver probe = Object(controls, L"Item", {Variant(L"prbLevel")});
    EXPECT_EQ(Text(probe, L"GetPropertyValue", {Variant(L"Caption")}), L"Level");
    EXPECT_EQ(Text(probe, L"GetPropertyValue", {Variant(L"Counter")}), L"42");
    DispatchDriver form = FormProperties();
    EXPECT_EQ(Text(form, L"GetPropertyValue", {Variant(L"___CClass")}), L"CConverted");
}

TEST_F(FormConversion, AnAccentedCaptionKeepsItsLetters)
{
    const velkast::testing::CapturedRun run = ConvertAndLoad(FixturePath(L"Carte.frm"), Output(L"Carte.form"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    DispatchDriver form = FormProperties();
    // The accented letters are written as escapes, so the expected text does not depend on the
    // encoding of this source.
    EXPECT_EQ(Text(form, L"GetPropertyValue", {Variant(L"Caption")}), L"M\u00E8nu du jour");
    DispatchDriver controls = Controls();
    DispatchDriver label = Object(controls, L"Item", {Variant(L"lblPlat")});
    EXPECT_EQ(Text(label, L"GetPropertyValue", {Variant(L"Caption")}), L"Cr\u00E8me br\u00FBl\u00E9e");
}

// The fixtures, or the forms of the folder VELKAST_VB_FORMS names.
TEST_F(FormConversion, EveryFormOfAFolderConvertsOrFailsClearly)
{
    const char* named = std::getenv("VELKAST_VB_FORMS");
    const std::filesystem::path forms = named ? std::filesystem::path(named) : std::filesystem::path(FixtureFolder());
    int tried = 0;
    // Subfolders are searched too, and files with other extensions are passed over without being
    // counted.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(forms)) {
        if (entry.path().extension() != ".frm" && entry.path().extension() != ".FRM")
            continue;
        ++tried;
        // Outputs are named by the running count, 1.form, 2.form and so on, so forms of the same
        // name in different subfolders do not overwrite each other.
        const std::wstring converted = Output(std::to_wstring(tried) + L".form");
        const velkast::testing::CapturedRun run = ConvertAndLoad(entry.path().wstring(), converted);
        if (run.exitCode == 0)
            continue;
        // Exit code 2 is an orderly failure; a crash would end the program with some other code.
        EXPECT_EQ(run.exitCode, 2) << entry.path() << ": " << run.output;
        // The known messages are looked for at the end, since details may come before them. Output
        // starting with "Error while" is accepted whatever its end, because the converter's own
        // text or an error number can follow.
        bool clear = false;
        for (const char* message : kFailureMessages)
            clear = clear || run.output.ends_with(message);
        EXPECT_TRUE(clear || run.output.starts_with("Error while")) << entry.path() << ": " << run.output;
    }
    // Without this, a folder holding no forms would pass with nothing tried.
    EXPECT_GT(tried, 0) << forms;
}

} // namespace
} // namespace formport::test
