// The fixture forms of Formport parsed, converted, written to a form file
// and read back with DesignPad's form model: names, kinds, places, carried
// values, designer properties and the warnings of what was left out.
#include "ControlsFixtureSites.h"
#include "FixtureSideFiles.h"
#include "TestXmlReader.h"
#include "VbFormConverter.h"
#include "VbFormParser.h"

#include "FormDocument.h"
#include "PropertyTypes.h"
#include "Surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace xml2velk {
namespace {

using formport::test::FixturePath;
using formport::test::FixtureSideFiles;
using formport::test::kFixtureFolder;
using formport::test::kProbeClassId;
using formport::test::kProbeLibraryId;

// A screen of 96 pixels per inch, system colours of its own, pictures that
// are bitmap files, and one registered control library: the probe control's.
class TestHost : public ConversionHost {
public:
    // At 96 pixels per inch a pixel is 1440 / 96 = 15 twips, so the expected places don't depend
    // on the machine that runs the tests.
    int PixelsPerInchX() const override { return 96; }
    int PixelsPerInchY() const override { return 96; }
    // System colour n shows as 0x00000n00.
    std::int32_t RgbOf(std::int32_t vbColour) const override
    {
        // VB marks a system colour with the top bit, which makes the 32-bit value negative.
        // 0x8000000F therefore gives 0x0F shifted to 0xF00, while an ordinary RGB value passes
        // unchanged.
        return vbColour < 0 ? (vbColour & 0xFF) << 8 : vbColour;
    }
    std::optional<designpad::Picture> ReadPicture(std::string_view bytes) override
    {
        // Only the first two bytes are checked and the picture keeps all the bytes as they came,
        // so the tests need no real image decoding. Bytes that start otherwise give no picture.
        if (!bytes.starts_with("BM"))
            return std::nullopt;
        return designpad::Picture {designpad::Bytes(bytes.begin(), bytes.end())};
    }
    std::optional<ActiveXClass> FindActiveXClass(std::span<const VbImport> imports, std::string_view vbClass) override
    {
        // The class is found only when the form itself imports the probe library in version 1.0. A
        // control of another library gets nothing here, which is how the unknown-control warning
        // can be tested.
        for (const VbImport& import : imports)
            if (import.libraryId == kProbeLibraryId && import.version == "1.0"
                && vbClass == "VelkastProbeLib.ProbeCtrl")
                return ActiveXClass {kProbeClassId, 0x20000, {"Caption", "Counter", "Flag", "BackColor", "Font"}};
        return std::nullopt;
    }
    formport::SideFileSource& SideFiles() override { return sideFiles_; }

private:
    FixtureSideFiles sideFiles_;
};

class Conversion : public ::testing::Test {
protected:
    Conversion()
    {
        folder_ = std::filesystem::temp_directory_path() / "xml2velk-conversion-test";
        // Clears what an interrupted earlier run may have left, so that a test can't read an old
        // form file in place of the one it writes.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Conversion() override { std::filesystem::remove_all(folder_); }

    // Parses, converts and writes the fixture, then reads the written form.
    ConversionResult ConvertFixture(const std::string& name)
    {
        const std::optional<std::string> text = formport::ReadWholeFile(FixturePath(name + ".frm"));
        // The EXPECT forms are used because an ASSERT leaves its function with a plain return,
        // which doesn't compile in one that returns a value. The value_or calls below let the run
        // go on after such a failure without reading an empty optional.
        EXPECT_TRUE(text) << name;
        FixtureSideFiles sideFiles;
        const formport::ParseResult parsed = formport::ParseVbForm(text.value_or(""), kFixtureFolder, sideFiles);
        EXPECT_TRUE(parsed.ok) << parsed.errorReport;
        const std::optional<XmlElement> root = test::ReadTestXml(parsed.xml);
        EXPECT_TRUE(root);
        const std::string path = (folder_ / (name + ".form")).string();
        ConversionResult result = ConvertVbForm(root.value_or(XmlElement {}), "C" + name, path, host_);
        // Reading the file back means the tests that look at form_ check the writing as well as
        // the conversion. The load also fills surface_, where the form's back colour and font are
        // then read.
        EXPECT_TRUE(form_.Load(path)) << path;
        return result;
    }

    const designpad::Properties& Site(const std::string& name)
    {
        const designpad::Properties* set = form_.Sites().Item(name);
        // Throws because a reference can't stand for a missing site. GoogleTest reports the
        // exception as a failure of that one test, with the site's name.
        if (!set)
            throw std::runtime_error("no site " + name);
        return *set;
    }

    TestHost host_;
    std::filesystem::path folder_;
    // Must stay declared before form_, which is built with a reference to it; members are built in
    // this order and destroyed in reverse.
    designpad::Surface surface_;
    designpad::FormDocument form_ {surface_};
};

TEST_F(Conversion, ControlsTakeTheDesignersKindsAndPlaces)
{
    const ConversionResult result = ConvertFixture("Controls");
    ASSERT_EQ(result.error, "");
    const auto& expected = formport::test::kControlsFixtureSites;
    // Has to stop the test on a mismatch, since the loop uses the site's index in the expected
    // table and would run past its end. The order of the sites is checked this way too.
    ASSERT_EQ(form_.Sites().Count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < form_.Sites().Count(); ++i) {
        const designpad::Properties& set = *form_.Sites().Site(i).PropertySet();
        const formport::test::FixtureSite& e = expected[i];
        EXPECT_EQ(set.GetName(), e.name);
        EXPECT_EQ(set.GetClass(), e.className) << e.name;
        EXPECT_EQ(set.GetPositionRect(), (designpad::Rect {e.left, e.top, e.right, e.bottom})) << e.name;
    }
    const designpad::Properties& form = form_.FormProperties();
    EXPECT_EQ(form.GetName(), "frmControls");
    // The rectangle holds edges, not sizes: 404 - 4 makes the form 400 pixels wide and 323 - 23
    // makes it 300 high.
    EXPECT_EQ(form.GetPositionRect(), (designpad::Rect {4, 23, 404, 323}));
    EXPECT_EQ(form.GetPropertyValue("___CClass"), "CControls");
}

TEST_F(Conversion, CaptionsTextsColoursFontsAndDesignerPropertiesAreCarried)
{
    ConvertFixture("Controls");
    const designpad::Properties& form = form_.FormProperties();
    EXPECT_EQ(form.GetPropertyValue("Caption"), "Controls \"quoted\" <b> & 'x'");
    EXPECT_EQ(surface_.BackColor(), 0xF00) << "a system colour as this system shows it";
    EXPECT_EQ(surface_.Font(), (designpad::FontDescription {"Tahoma", true, false, false, -13, 700}));

    // The line end must come back as CR LF although the XML reader turns it into LF; VbText puts
    // the CR back.
    EXPECT_EQ(Site("txtNotes").GetPropertyValue("Text"), "First line\r\nSecond line");
    EXPECT_EQ(Site("cmdOK").GetPropertyValue("Caption"), "&OK");
    EXPECT_EQ(Site("cmdOK").GetPropertyValue("Default"), "-1 - True");
    EXPECT_EQ(Site("cmdOK").GetPropertyValue("Cancel"), "0 - False");
    EXPECT_EQ(Site("cmdCancel").GetPropertyValue("Cancel"), "-1 - True");
    // Colours read back as decimal text: 16711680 is 0xFF0000, and the 65280 of shpBox below is
    // 0x00FF00.
    EXPECT_EQ(Site("lblCount").GetPropertyValue("ForeColor"), "16711680");
    EXPECT_EQ(Site("lblCount").GetPropertyValue("TabIndex"), "6");
    EXPECT_EQ(Site("lblCount").GetPropertyType("TabStop"), designpad::kTypeVoid) << "a label has no TabStop";
    // Enabled reads back as a bare number, while Visible and TabStop add the word, so the expected
    // text depends on the property.
    EXPECT_EQ(Site("chkActive").GetPropertyValue("Enabled"), "0");
    EXPECT_EQ(Site("chkActive").GetPropertyValue("Visible"), "0 - False");
    EXPECT_EQ(Site("chkActive").GetPropertyValue("TabStop"), "0 - False");
    EXPECT_EQ(Site("optChoice_0").GetPropertyValue("Visible"), "-1 - True");
    EXPECT_EQ(Site("optChoice_0").GetPropertyValue("TabIndex"), "1");
    EXPECT_EQ(Site("cboKind").GetPropertyValue("Text"), "Kind");
    EXPECT_EQ(Site("prbLevel").GetPropertyValue("(ControlClass)"), "<default>");

    EXPECT_EQ(Site("shpBox").GetPropertyValue("FillColor"), "65280");
    EXPECT_EQ(Site("shpBox").GetPropertyValue("BorderColor"), "128");
    EXPECT_EQ(Site("shpBox").GetPropertyValue("BorderWidth"), "2");
    EXPECT_EQ(Site("shpDot").GetPropertyValue("FillColor"), "0");
    EXPECT_EQ(Site("linRule").GetPropertyValue("LineStyle"), "1 - Horizontal");
}

TEST_F(Conversion, PicturesAndActiveXStateGoIntoTheFiles)
{
    ConvertFixture("Controls");
    EXPECT_GT(std::filesystem::file_size(folder_ / "Controls.dtx"), 4u) << "the side file holds the blobs";
    const std::optional<std::string> text = formport::ReadWholeFile((folder_ / "Controls.form").string());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\t\tPicture = BLOB:1\r\n"), std::string::npos) << "the image's picture";
    const std::string probe = "BeginControl " + std::string(kProbeClassId) + "\r\n";
    const std::size_t block = text->find(probe);
    ASSERT_NE(block, std::string::npos);
    // Cuts out the probe control's block alone, so that a Caption or Font of another control can't
    // satisfy the checks below.
    const std::string lines = text->substr(block, text->find("EndControl", block) - block);
    // The CR LF at the end of each line is part of the match, so "Counter = 42" can't be met by
    // 420. The lines with three tabs are those nested in the font block.
    for (const char* line : {"\t\t_ExtentX = 2646\r\n", "\t\t_ExtentY = 661\r\n", "\t\t_Version = 65536\r\n",
                             "\t\tCaption = Level\r\n", "\t\tCounter = 42\r\n", "\t\tBackColor = 12648447\r\n", "\t\tFont = BeginFont\r\n",
                             "\t\t\tFaceName = Arial\r\n", "\t\t\tUnderline = 1\r\n", "\t\t\tHeight = -11\r\n"})
        EXPECT_NE(lines.find(line), std::string::npos) << line;
    EXPECT_EQ(lines.find("Scale"), std::string::npos) << "a property the control does not name stays out";
}

TEST_F(Conversion, WarningsNameWhatWasLeftOut)
{
    const ConversionResult result = ConvertFixture("Controls");
    // The comparison covers order and count as well as wording. Names within a line follow the
    // order of the properties in the XML. The picture of cmdCancel has a line of its own with the
    // reason, and its PICTURE is not named again in the line after it.
    const std::vector<std::string> expected = {
        "frmControls: ICON, LINKTOPIC, STARTUPPOSITION not converted",
        "optChoice_0: VALUE not converted",
        "txtNotes: MULTILINE not converted",
        "cmdCancel: the picture of PICTURE can't be read",
        "cmdCancel: STYLE not converted",
        "lblCount: BACKSTYLE not converted",
        "lstItems: ITEMDATA, LIST not converted",
        "hsbLevel: MAX not converted",
        "tmrTick: VB.Timer is not converted",
        "prbLevel: SCALE not converted",
        "mnuFile: VB.Menu is not converted",
        "mnuFileExit: VB.Menu is not converted",
    };
    EXPECT_EQ(result.warnings, expected);
}

TEST_F(Conversion, ScaleModesAndUnknownContainers)
{
    const ConversionResult result = ConvertFixture("Classic");
    ASSERT_EQ(result.error, "");
    // The form measures in pixels; the picture box, which is not converted,
    // in twips of its own, and its button is placed on the form through it.
    ASSERT_EQ(form_.Sites().Count(), 2);
    EXPECT_EQ(Site("cmdGo").GetPositionRect(), (designpad::Rect {16, 16, 81, 41}));
    EXPECT_EQ(Site("lblHint").GetPositionRect(), (designpad::Rect {168, 8, 232, 25}));
    EXPECT_EQ(form_.FormProperties().GetPositionRect(), (designpad::Rect {73, 101, 313, 261}));
    EXPECT_EQ(surface_.Font().faceName, "MS Sans Serif");
    // picPanel is reported although its button has a site: leaving out a container doesn't leave
    // out the controls inside it.
    const std::vector<std::string> expected = {
        "frmClassic: LINKTOPIC not converted",
        "sbrStatus: ComctlLib.StatusBar is not converted",
        "picPanel: VB.PictureBox is not converted",
    };
    EXPECT_EQ(result.warnings, expected);
}

TEST_F(Conversion, TextsKeepTheirCodePage)
{
    ConvertFixture("Carte");
    EXPECT_EQ(form_.FormProperties().GetPropertyValue("Caption"), "M\xE8nu du jour");
    // The literal is split before the last letter because e is a hex digit, and "\xE9e" would be
    // read as one escape that is too large for a char. The accented letters are expected as single
    // bytes, not as UTF-8.
    EXPECT_EQ(Site("lblPlat").GetPropertyValue("Caption"), "Cr\xE8me br\xFBl\xE9" "e");
}

TEST_F(Conversion, NamesStayUniqueAndFailuresAreReported)
{
    // The first control already has the name that the second one, opt with index 1, would get. The
    // picture box comes with a scale of its own so that the place of the label inside it can be
    // checked.
    const std::optional<XmlElement> root = test::ReadTestXml(
        "<FORM VERSION='5.00'><NAME>F</NAME><CLASS>VB.Form</CLASS><PATH></PATH>"
        "<CONTROL NAME=\"opt_1\"><CLASS>VB.OptionButton</CLASS></CONTROL>"
        "<CONTROL NAME=\"opt\"><CLASS>VB.OptionButton</CLASS><INDEX>1</INDEX></CONTROL>"
        "<CONTROL NAME=\"pic\"><CLASS>VB.PictureBox</CLASS><WIDTH>1500</WIDTH><HEIGHT>1500</HEIGHT>"
        "<SCALEMODE>0</SCALEMODE><SCALEWIDTH>10</SCALEWIDTH><SCALEHEIGHT>10</SCALEHEIGHT><SCALELEFT>5</SCALELEFT>"
        "<CONTROL NAME=\"in\"><CLASS>VB.Label</CLASS><LEFT>6</LEFT><WIDTH>2</WIDTH><HEIGHT>5</HEIGHT></CONTROL>"
        "</CONTROL></FORM>");
    ASSERT_TRUE(root);
    const std::string path = (folder_ / "names.form").string();
    const ConversionResult result = ConvertVbForm(*root, "", path, host_);
    ASSERT_EQ(result.error, "");
    ASSERT_TRUE(form_.Load(path));
    ASSERT_EQ(form_.Sites().Count(), 3);
    EXPECT_EQ(form_.Sites().Site(0).PropertySet()->GetName(), "opt_1");
    // opt_1 is taken by then, so the array element moves on to the next free number.
    EXPECT_EQ(form_.Sites().Site(1).PropertySet()->GetName(), "opt_2");
    EXPECT_EQ(form_.FormProperties().GetPropertyValue("___CClass"), "") << "no class name, no class";
    // The picture box's scale of its own: ten units across its 100 pixels,
    // starting at 5.
    EXPECT_EQ(Site("in").GetPositionRect(), (designpad::Rect {10, 0, 30, 50}));

    EXPECT_EQ(ConvertVbForm(XmlElement {"DIALOG", {}, {}, {}}, "C", path, host_).error, "The intermediate XML holds no form");
    const std::string unwritable = (folder_ / "missing" / "x.form").string();
    // The same root converted without error above, so the failure here comes from the folder that
    // doesn't exist; the message names the path that was asked for.
    EXPECT_EQ(ConvertVbForm(*root, "C", unwritable, host_).error, "Can't write the form file '" + unwritable + "'");
}

} // namespace
} // namespace xml2velk
