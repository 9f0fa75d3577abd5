// The dialog XML of the fixture's dialogs, byte for byte against golden
// files (VELKAST_SAVE_GOLDEN=1 writes them again), the factors from the
// metrics the platform gives, the refused extended template, a template
// that overruns its resource, the symbolic names and the .dtx file.
#include "DialogXmlWriter.h"
#include "FakeDialogPlatform.h"
#include "ResFileReader.h"
#include "ResourceFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace velkast::resimport::testing {
namespace {

class DialogXmlWriterTest : public ::testing::Test {
protected:
    DialogXmlWriterTest()
        : platform(MakeTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())), reader(platform)
    {
    }

    void SetUp() override { ASSERT_TRUE(reader.Load(FixtureResPath())) << reader.ErrorText(); }

    int IndexOf(const std::string& name) const
    {
        for (int i = 0; i < reader.GetCount(); ++i)
            if (reader.GetName(i) == name)
                return i;
        ADD_FAILURE() << name << " is not in the fixture";
        return 0;
    }

    DialogDesign DesignOf(const std::string& name) const
    {
        const std::string folder = "C:\\work\\";
        return {folder + name + ".form", folder + name + ".dtx", name,
                folder + name + ".cpp", folder + name + ".h", "VelkWindow"};
    }

    // The written dialog XML's bytes, or "" with a failure.
    std::string Write(const std::string& name)
    {
        const int index = IndexOf(name);
        const std::string file = reader.WriteDialogXml(DesignOf(name), reader.GetOffset(index), index);
        EXPECT_NE(file, "") << name << ": " << reader.ErrorText();
        return file.empty() ? "" : ReadText(file);
    }

    // A control's line of the written XML.
    std::string ControlLine(const std::string& xml, int position)
    {
        const std::string start = "<CONTROL ID=\"0x" + std::to_string(position) + "\"";
        const std::size_t at = xml.find(start);
        return at == std::string::npos ? "" : xml.substr(at, xml.find('\n', at) - at + 1);
    }

    FakeDialogPlatform platform;
    ResFileReader reader;
};

// DLG_100: every predefined class, a check box and a black frame, an
// ampersand and a line break in captions, a disabled button, an icon by
// ordinal; IDD_ABOUT: a letter outside ASCII; IDD_LOWER: a name windres
// upper-cased; IDD_NOFONT: the system font; IDD_CLASSES: a registered
// window class, an unknown atom, a registered and an unknown class id.
TEST_F(DialogXmlWriterTest, WritesTheFixturesDialogsAsTheGoldenFilesHoldThem)
{
    const bool save = std::getenv("VELKAST_SAVE_GOLDEN") != nullptr;
    for (const char* name : {"DLG_100", "IDD_ABOUT", "IDD_LOWER", "IDD_NOFONT", "IDD_CLASSES", "IDD_LONGFACE"}) {
        const std::string xml = Write(name);
        const std::string golden = TestDataPath(std::string("golden/") + name + ".xml");
        if (save)
            WriteBytes(golden, xml);
        EXPECT_EQ(xml, ReadText(golden)) << name;
    }
}

// Every line of the text ends with two carriage returns and a line feed,
// as a file written in text mode has them.
TEST_F(DialogXmlWriterTest, LinesEndAsTextModeWritesThem)
{
    const std::string xml = Write("IDD_LOWER");
    ASSERT_FALSE(xml.empty());
    EXPECT_EQ(xml.find("\r\n"), xml.find("\r\r\n") + 1);
    for (std::size_t at = xml.find('\n'); at != std::string::npos; at = xml.find('\n', at + 1))
        EXPECT_EQ(xml.compare(at - 2, 3, "\r\r\n"), 0) << at;
}

// MS Sans Serif 8 on a 96-dpi screen: a font 11 pixels high; 300 pixels
// for the letters and 13 for the height give 1.5 and 1.625 pixels per
// unit, whatever the system font's base units. Without a font of its own
// the dialog takes the system font's base units over 4 and 8; so does a
// dialog whose font cannot be created.
TEST_F(DialogXmlWriterTest, TheFactorsComeFromTheDialogsFontOrTheSystemFont)
{
    const struct {
        const char* dialog;
        DialogBaseUnits baseUnits;
        bool fontCreated;
        const char* okLine; // the OK button at 122, 40, 50, 14 or 8, 8, 50, 14
    } cases[] = {
        {"IDD_ABOUT", {8, 16}, true, "<CONTROL ID=\"0x3\" X=\"0xB7\" Y=\"0x41\" CX=\"0x4B\" CY=\"0x16\">\r\r\n"},
        {"IDD_ABOUT", {7, 16}, true, "<CONTROL ID=\"0x3\" X=\"0xB7\" Y=\"0x41\" CX=\"0x4B\" CY=\"0x16\">\r\r\n"},
        {"IDD_ABOUT", {7, 16}, false, "<CONTROL ID=\"0x3\" X=\"0xD5\" Y=\"0x50\" CX=\"0x57\" CY=\"0x1C\">\r\r\n"},
        {"IDD_NOFONT", {8, 16}, true, "<CONTROL ID=\"0x0\" X=\"0x10\" Y=\"0x10\" CX=\"0x64\" CY=\"0x1C\">\r\r\n"},
        {"IDD_NOFONT", {7, 16}, true, "<CONTROL ID=\"0x0\" X=\"0xE\" Y=\"0x10\" CX=\"0x57\" CY=\"0x1C\">\r\r\n"},
    };
    for (const auto& test : cases) {
        platform.baseUnits = test.baseUnits;
        platform.fontMeasure = test.fontCreated ? std::optional<FontMeasure>(FontMeasure{13, 300}) : std::nullopt;
        const std::string xml = Write(test.dialog);
        EXPECT_EQ(ControlLine(xml, test.dialog == std::string("IDD_ABOUT") ? 3 : 0), test.okLine)
            << test.dialog << " " << test.baseUnits.horizontal << " " << test.fontCreated;
    }
    ASSERT_FALSE(platform.measuredFonts.empty());
    EXPECT_EQ(platform.measuredFonts[0].height, -11);
    EXPECT_EQ(platform.measuredFonts[0].weight, 400);
    EXPECT_EQ(platform.measuredFonts[0].faceName, "MS Sans Serif");
}

TEST_F(DialogXmlWriterTest, ALongFaceNameIsCutTo31CharactersForTheLogicalFontOnly)
{
    const std::string xml = Write("IDD_LONGFACE");
    ASSERT_EQ(platform.measuredFonts.size(), 1u);
    EXPECT_EQ(platform.measuredFonts[0].faceName, "A Face Name Much Longer Than A ");
    EXPECT_NE(xml.find("<FONTNAME>A Face Name Much Longer Than A Logical Font Holds</FONTNAME>"), std::string::npos);
}

// An extended template, a template whose items run past its resource,
// and a temporary file that cannot be made: "" with the error text, and
// neither the XML file nor the .dtx file left behind.
TEST_F(DialogXmlWriterTest, ADialogThatCannotBeWrittenLeavesNothingBehind)
{
    const Bytes file = ReadBytes(FixtureResPath());
    Bytes overrunning = ResourceData(file, reader.GetOffset(IndexOf("IDD_ABOUT")));
    ++overrunning[8]; // one item more than the template holds
    ResourceFileBuilder builder;
    builder.Add(5, u"OVERRUN", overrunning);
    ResFileReader overrun(platform);
    ASSERT_TRUE(overrun.LoadBytes(builder.Build()));

    DialogDesign design = DesignOf("IDD_EXTENDED");
    design.dtxFile = platform.temporaryFolder + "/left.dtx";
    const int extended = IndexOf("IDD_EXTENDED");
    EXPECT_EQ(reader.WriteDialogXml(design, reader.GetOffset(extended), extended), "");
    EXPECT_EQ(reader.ErrorText(), "Can not import 'extended' dialog!");

    EXPECT_EQ(overrun.WriteDialogXml(design, overrun.GetOffset(0), 0), "");
    const std::size_t end = overrun.GetOffset(0) + overrunning.size();
    EXPECT_EQ(overrun.ErrorText(), "Dialog data at offset " + std::to_string(end) + " runs past the end of its resource");

    for (const std::string& made : platform.temporaryFiles)
        EXPECT_FALSE(std::filesystem::exists(made)) << made;
    EXPECT_FALSE(std::filesystem::exists(design.dtxFile));

    platform.temporaryFolder = "";
    const int about = IndexOf("IDD_ABOUT");
    EXPECT_EQ(reader.WriteDialogXml(design, reader.GetOffset(about), about), "");
    EXPECT_EQ(reader.ErrorText(), "Can not create temporary file; check your TEMP variable!");
    EXPECT_FALSE(std::filesystem::exists(design.dtxFile));
}

// The name lookup that a resource script's import installs: each control
// gets a SYMBOLICID line ended by a lone line feed, which text mode turns
// into a carriage return and a line feed.
TEST_F(DialogXmlWriterTest, SymbolicNamesComeFromTheNameLookup)
{
    struct Calls {
        std::vector<std::pair<int, int>> asked;
    } calls;
    reader.SetNameLookup(
        [](std::string& result, int dialog, int control, void* context) {
            static_cast<Calls*>(context)->asked.emplace_back(dialog, control);
            result = control == 1 ? "IDC_<1>" : "IDC_STATIC" + std::to_string(control);
        },
        &calls);
    const int index = IndexOf("IDD_ABOUT");
    const std::string file = reader.WriteDialogXml(DesignOf("IDD_ABOUT"), reader.GetOffset(index), 6);
    ASSERT_NE(file, "") << reader.ErrorText();
    const std::string xml = ReadText(file);
    EXPECT_NE(xml.find(">\r\r\n<SYMBOLICID>IDC_STATIC0</SYMBOLICID>\r\n<BINARY_STYLE>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<SYMBOLICID>IDC_&lt;1&gt;</SYMBOLICID>\r\n"), std::string::npos);
    EXPECT_EQ(calls.asked, (std::vector<std::pair<int, int>>{{6, 0}, {6, 1}, {6, 2}, {6, 3}}));
}

TEST_F(DialogXmlWriterTest, TheDtxFileIsFourZeroBytes)
{
    DialogDesign design = DesignOf("DLG_100");
    design.dtxFile = platform.temporaryFolder + "/DLG_100.dtx";
    WriteBytes(design.dtxFile, "an older and longer side file");
    const int index = IndexOf("DLG_100");
    ASSERT_NE(reader.WriteDialogXml(design, reader.GetOffset(index), index), "") << reader.ErrorText();
    EXPECT_EQ(ReadText(design.dtxFile), std::string(4, '\0'));
}

} // namespace
} // namespace velkast::resimport::testing
