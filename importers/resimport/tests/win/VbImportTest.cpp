// The Visual Basic form import under Wine with the real formport.exe beside
// the test program, as beside the tool, and the real form converter
// registered: the dialog XML line and the comment block byte for byte, a
// class name that holds blanks and quotes, names with an ampersand, and a
// form that Formport refuses.
#include "CompileResultAnswer.h"
#include "ImportFolders.h"
#include "VbFormImporter.h"

#include "Programs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

const std::string vbData = TestDataFolder() + "\\vb";
// Both append tests expect this text right behind what the file already held. It ends with an
// empty line, so the first commented code line stands apart from it.
const std::string CommentHeader = "/***********************************************\r\n"
                                  "  This is commented VB code found in the form\r\n"
                                  "***********************************************/\r\n\r\n";

std::string FileBytes(const std::string& path)
{
    // Binary mode keeps each \r\n as two characters, which the byte for byte comparisons need. A
    // file that can't be opened gives an empty string, so a missing file shows up as a failed
    // comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class VbImport : public ::testing::Test {
protected:
    // The registration outlives a single test, so it is made once before the first test of the
    // suite and taken back after the last.
    static void SetUpTestSuite() { ASSERT_EQ(velkast::testing::RegisterServer(XML2VELK_DLL), 0); }
    static void TearDownTestSuite() { velkast::testing::UnregisterServer(XML2VELK_DLL); }

    // The ampersand in the last folder puts a character that XML must escape into every path built
    // from folder_.
    VbImport() : folder_(Narrow(velkast::testing::MakeTemporaryFolder(L"vb-import")) + "\\R&D")
    {
        CreateDirectoryA(folder_.c_str(), 0);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test appends to it. Opening it also empties a file of that name left
        // there earlier.
        std::ofstream(folder_ + "\\greeting.cpp", std::ios::binary) << "// generated\r\n";
    }

    std::string folder_;
};

TEST_F(VbImport, FormportWritesTheFormAndTheToolItsDialogXml)
{
    VbFormImporter importer;
    const std::string form = folder_ + "\\CGreeting.form";
    // A hard case for quoting a command line: the inner quotes would end a quoted argument early,
    // and the backslash at the end would escape the closing quote if it were not doubled.
    const std::string className = "C \"Greeting\" Form\\";
    const std::string xml = importer.ConvertForm((vbData + "\\frmGreeting.frm").c_str(), className.c_str(),
                                                 "R&D\\greeting.cpp", "R&D\\greeting.h", form.c_str(), "VelkDialog");
    ASSERT_NE(xml, "");
    // Quotes become &quot; in the NAME attribute but stand as they are in element text, while an
    // ampersand becomes &amp;. The last four characters of folder_, "\R&D", are cut off so that
    // the expected path can carry them in their escaped form.
    EXPECT_EQ(FileBytes(xml), "<DIALOG NAME=\"C &quot;Greeting&quot; Form\\\"><NAME>C \"Greeting\" Form\\</NAME>"
                              "<GENERATOR>Velkast VB Form Converter 1.0</GENERATOR>"
                              "<BASECLASS>VelkDialog</BASECLASS><FILENAME>" +
                                  folder_.substr(0, folder_.size() - 4) + "\\R&amp;D\\CGreeting.form</FILENAME>"
                                  "<IMPLEMENTATION>R&amp;D\\greeting.cpp</IMPLEMENTATION>"
                                  "<DEFINITION>R&amp;D\\greeting.h</DEFINITION></DIALOG>");
    EXPECT_EQ(xml.substr(xml.rfind('\\') + 1, 3), "RC_");
    DeleteFileA(xml.c_str());
    // The class name reached Formport as one argument, unchanged.
    const std::string converted = FileBytes(form);
    // The carriage return in the searched text proves that nothing follows the class name on its
    // line.
    EXPECT_NE(converted.find("___CClass = " + className + "\r"), std::string::npos) << converted;
    EXPECT_NE(converted.find("lblGreeting"), std::string::npos);
}

TEST_F(VbImport, TheFormsCodeFollowsTheImplementationAsComments)
{
    VbFormImporter importer;
    const std::string implementation = folder_ + "\\greeting.cpp";
    importer.AppendVbCode((vbData + "\\frmGreeting.frm").c_str(), implementation.c_str(), 25);
    // The generated line stays in front. Each line of code gets // before its own indentation, so
    // the tab is kept, and an empty line becomes // alone. The ampersand in the caption isn't
    // escaped here as it is in the XML.
    EXPECT_EQ(FileBytes(implementation), "// generated\r\n" + CommentHeader +
                                             "//Attribute VB_GlobalNameSpace = False\r\n"
                                             "//Option Explicit\r\n"
                                             "//\r\n"
                                             "//Private Sub cmdHello_Click()\r\n"
                                             "//\tlblGreeting.Caption = \"Hello & welcome\"\r\n"
                                             "//End Sub\r\n");
}

TEST_F(VbImport, ANameOnTheLastLineGivesTheCommentHeaderAlone)
{
    VbFormImporter importer;
    const std::string vbForm = vbData + "\\frmThree.frm";
    const std::string form = folder_ + "\\CThree.form";
    const std::string xml =
        importer.ConvertForm(vbForm.c_str(), "CThree", "three.cpp", "three.h", form.c_str(), "VelkWindow");
    ASSERT_NE(xml, "");
    DeleteFileA(xml.c_str());
    const std::string implementation = folder_ + "\\greeting.cpp";
    importer.AppendVbCode(vbForm.c_str(), implementation.c_str(), 3);
    // The header is written even when no code follows it.
    EXPECT_EQ(FileBytes(implementation), "// generated\r\n" + CommentHeader);
}

TEST_F(VbImport, AFormFormportRefusesShowsFormportsOutput)
{
    // Taken before the importer exists and compared while it still lives, so a refused conversion
    // must remove its temporary files itself and not leave them to the destructor.
    const std::vector<std::string> before = TemporaryFiles();
    VbFormImporter importer;
    // Must stand before the call that fails, because the window it answers appears during
    // ConvertForm.
    CompileResultAnswer answer;
    const std::string form = folder_ + "\\CBroken.form";
    EXPECT_EQ(importer.ConvertForm((vbData + "\\frmBroken.frm").c_str(), "CBroken", "broken.cpp", "broken.h",
                                   form.c_str(), "VelkWindow"),
              "");
    ASSERT_TRUE(answer.Answered());
    // The whole output is compared: Formport's own lines come first, and the closing line about
    // the build ends it.
    EXPECT_EQ(answer.Output(), "Error while parsing input file\r\nError on line 2\r\n"
                               "Errors encountered; aborting import\r\nErrors while building\r\n");
    EXPECT_EQ(GetFileAttributesA(form.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(TemporaryFiles(), before);
}

} // namespace
