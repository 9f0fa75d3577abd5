// formport.exe under Wine, with a stand-in converter registered under the
// converter's ProgID: its usage lines, its messages and exit codes, what it
// hands the converter, and the temporary file gone after every run.
#include "FormportRuns.h"

#include "Bstr.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace formport::test {
namespace {

const std::wstring standInPath = STAND_IN_CONVERTER_DLL;

// Reads in binary mode, so line ends and 0x1A arrive unchanged. A file that can't be opened gives
// an empty string, which then fails the caller's comparison.
std::string FileText(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class FormportProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(velkast::testing::RegisterServer(standInPath), 0); }
    static void TearDownTestSuite() { velkast::testing::UnregisterServer(standInPath); }

    FormportProgram()
        : folder_(velkast::testing::MakeTemporaryFolder(L"formport-program"))
        , before_(TemporaryXmlFiles())
    {
    }
    // No run leaves its intermediate XML behind.
    ~FormportProgram() override { EXPECT_EQ(TemporaryXmlFiles(), before_); }

    std::wstring Output(const std::wstring& name) const { return folder_ + L"\\" + name; }

    std::wstring folder_;
    std::set<std::wstring> before_;
};

TEST_F(FormportProgram, FewerThanTwoArgumentsShowTheUsage)
{
    const std::string usage = "Velkast VB Form Importer\r\nUsage:\r\n"
                              "\tFORMPORT <VB FRM file> <VELKAST Form output file> <VELKAST C++ class name>\r\n";
    // No argument at all, then the form alone: both are too few.
    for (const auto& arguments : {std::initializer_list<std::wstring> {}, {FixturePath(L"Controls.frm")}}) {
        const velkast::testing::CapturedRun run = RunFormport(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, usage);
    }
}

TEST_F(FormportProgram, AMissingFormIsNamed)
{
    const std::wstring missing = FixturePath(L"Missing.frm");
    const velkast::testing::CapturedRun run = RunFormport({missing, Output(L"Missing.form"), L"CMissing"});
    EXPECT_EQ(run.exitCode, 2);
    // The message echoes the path in the system code page exactly as it was passed, which is why
    // the fixture paths use backslashes.
    EXPECT_EQ(run.output, "Can't open '" + velkast::com::AnsiFromWide(missing) + "'\r\n");
}

TEST_F(FormportProgram, ASyntaxErrorAbortsWithItsLine)
{
    const velkast::testing::CapturedRun run =
        RunFormport({FixturePath(L"LowerCase.frm"), Output(L"LowerCase.form"), L"CLowerCase"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output,
              "Error while parsing input file\r\nError on line 2\r\nErrors encountered; aborting import\r\n");
    // Invalid attributes mean that no such file exists: a form that fails to parse must leave no
    // output behind.
    EXPECT_EQ(GetFileAttributesW(Output(L"LowerCase.form").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FormportProgram, WarningsAloneLetTheImportSucceed)
{
    const std::wstring form = Output(L"Controls.form");
    const velkast::testing::CapturedRun run = RunFormport({FixturePath(L"Controls.frm"), form, L"Warn"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "WARNING:\r\nfirst warning\r\nsecond warning\r\n");
    // The converter had the class name and an RC_ file of the temporary
    // folder holding the form's XML, its folder in PATH.
    const std::string handed = FileText(form);
    const std::size_t lineEnd = handed.find('\n'), xmlStart = handed.find('\n', lineEnd + 1) + 1;
    EXPECT_EQ(handed.substr(0, lineEnd), "Warn");
    const std::string xmlPath = handed.substr(lineEnd + 1, xmlStart - lineEnd - 2);
    EXPECT_NE(xmlPath.find("\\RC_"), std::string::npos) << xmlPath;
    EXPECT_TRUE(handed.substr(xmlStart).starts_with("<FORM VERSION='5.00'><IMPORT CLSID="));
    // The folder is expected with its closing backslash, as FixtureFolder gives it.
    EXPECT_NE(handed.find("<PATH>" + velkast::com::AnsiFromWide(FixtureFolder()) + "</PATH>"), std::string::npos);
}

// The side file is read as bytes: its CR LF and its 0x1A reach the XML.
TEST_F(FormportProgram, ATextFromTheSideFileKeepsItsBytes)
{
    const std::wstring form = Output(L"SideText.form");
    const velkast::testing::CapturedRun run = RunFormport({FixturePath(L"SideText.frm"), form, L"CSideText"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The array's size less one leaves out the closing zero, which the file does not hold.
    constexpr char kText[] = "<TEXT>CR LF\r\nthen \x1A and after</TEXT>";
    EXPECT_NE(FileText(form).find(std::string(kText, sizeof kText - 1)), std::string::npos);
}

TEST_F(FormportProgram, TwoArgumentsGiveAnEmptyClassName)
{
    const std::wstring form = Output(L"Carte.form");
    // The class name is optional although the usage lists it: two arguments are enough to import.
    const velkast::testing::CapturedRun run = RunFormport({FixturePath(L"Carte.frm"), form});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(FileText(form).starts_with("\n")) << "no class name";
}

TEST_F(FormportProgram, TheConvertersFailuresEndTheImport)
{
    // "Refuse" makes the call succeed with an error text, which the program prints under its
    // heading.
    const velkast::testing::CapturedRun refused =
        RunFormport({FixturePath(L"Carte.frm"), Output(L"Refused.form"), L"Refuse"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.output, "Error while transforming to VELKAST form file:\r\nthe stand-in refuses the form\r\n");

    // "Raise" makes the call itself fail with E_FAIL, so the output has the number 0x80004005
    // instead of a text, and no line end. Both kinds of failure exit with 2.
    const velkast::testing::CapturedRun raised =
        RunFormport({FixturePath(L"Carte.frm"), Output(L"Raised.form"), L"Raise"});
    EXPECT_EQ(raised.exitCode, 2);
    EXPECT_EQ(raised.output, "Error while importing: 0x80004005");
}

TEST_F(FormportProgram, NoConverterNoImport)
{
    // With the ProgID gone, the program can't create its converter.
    ASSERT_EQ(velkast::testing::UnregisterServer(standInPath), 0);
    const velkast::testing::CapturedRun run =
        RunFormport({FixturePath(L"Carte.frm"), Output(L"Carte.form"), L"CCarte"});
    ASSERT_EQ(velkast::testing::RegisterServer(standInPath), 0);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "Can't create component for creating VELKAST forms; avorting import process\r\n");
}

} // namespace
} // namespace formport::test
