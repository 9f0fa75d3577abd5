// What a Visual Basic form import writes itself: the dialog XML line and the
// form's code appended to the implementation file as comments, byte for
// byte.
#include "FakeDialogPlatform.h"
#include "ResourceFiles.h"
#include "VbFormText.h"

#include <gtest/gtest.h>

namespace velkast::resimport {
namespace {

using testing::MakeTestFolder;
using testing::ReadText;
using testing::WriteBytes;

// This text is expected right after whatever the implementation file held, even when no line of
// code follows it. Its blank last line belongs to it.
const std::string CommentHeader = "/***********************************************\r\n"
                                  "  This is commented VB code found in the form\r\n"
                                  "***********************************************/\r\n\r\n";

// The backslashes of the paths pass unchanged; only characters that XML gives a meaning are
// replaced, so "R&D" becomes "R&amp;D". The whole text is compared, so the order of the elements
// and the missing line end count too.
TEST(VbFormText, TheDialogXmlIsOneLineWithItsTextsEscaped)
{
    testing::FakeDialogPlatform platform(MakeTestFolder("vb-xml"));
    // The .dtx path is the one text of the design that the expected XML does not hold.
    const DialogDesign design{"C:\\R&D\\CMain.form", "unused.dtx", "CMain", "R&D\\main.cpp", "R&D\\main.h",
                              "VelkDialog"};
    EXPECT_EQ(VbFormDialogXml(design, platform),
              "<DIALOG NAME=\"CMain\"><NAME>CMain</NAME>"
              "<GENERATOR>Velkast VB Form Converter 1.0</GENERATOR><BASECLASS>VelkDialog</BASECLASS>"
              "<FILENAME>C:\\R&amp;D\\CMain.form</FILENAME><IMPLEMENTATION>R&amp;D\\main.cpp</IMPLEMENTATION>"
              "<DEFINITION>R&amp;D\\main.h</DEFINITION></DIALOG>");
    // A quotation mark is escaped only where it would end the text: as &quot; in the NAME
    // attribute, but as it is in the NAME element.
    const DialogDesign quoted{"a.form", "", "C \"<x>\"", "a.cpp", "a.h", "VelkWindow"};
    EXPECT_NE(VbFormDialogXml(quoted, platform).find("<DIALOG NAME=\"C &quot;&lt;x&gt;&quot;\"><NAME>C \"&lt;x&gt;\""),
              std::string::npos);
}

class AppendVbCodeTest : public ::testing::Test {
protected:
    // Each test starts with one line in the implementation file, so that appending can be told
    // from writing anew.
    AppendVbCodeTest() : folder_(MakeTestFolder("vb-code")) { WriteBytes(Implementation(), "// code\r\n"); }

    std::string Implementation() const { return folder_ + "/form.cpp"; }
    // The path is the same each time, so a second call in a test replaces the first form.
    std::string Form(const std::string& text) const
    {
        WriteBytes(folder_ + "/form.frm", text);
        return folder_ + "/form.frm";
    }

    std::string folder_;
};

TEST_F(AppendVbCodeTest, TheCodeAfterTheNameLineBecomesComments)
{
    // The line ends are the point of this form: the \x01 and the extra carriage return after
    // "Hello" are dropped, the tab after End Sub stays, the empty line becomes a bare "//", and
    // the last line gets the line end it lacks.
    const std::string form = Form("VERSION 5.00\r\n"
                                  "Begin VB.Form frmMain\r\n"
                                  "End\r\n"
                                  "Attribute VB_Name = \"frmMain\"\r\n"
                                  "Private Sub Form_Load()\r\n"
                                  "\tCaption = \"Hello\"\x01\r\r\n"
                                  "\r\n"
                                  "End Sub\t\r\n"
                                  "' no line end");
    // The number counts the lines to pass over, up to and including the Attribute line, so the
    // comments begin with the fifth line.
    AppendVbCode(form, Implementation(), 4);
    EXPECT_EQ(ReadText(Implementation()), "// code\r\n" + CommentHeader +
                                              "//Private Sub Form_Load()\r\n"
                                              "//\tCaption = \"Hello\"\r\n"
                                              "//\r\n"
                                              "//End Sub\t\r\n"
                                              "//' no line end\r\n");
}

TEST_F(AppendVbCodeTest, ANameOnTheLastLineGivesTheHeaderAlone)
{
    // All three lines are passed over, which leaves no code to comment.
    AppendVbCode(Form("VERSION 5.00\r\nBegin VB.Form frmThree\r\nAttribute VB_Name = \"frmThree\"\r\n"),
                 Implementation(), 3);
    EXPECT_EQ(ReadText(Implementation()), "// code\r\n" + CommentHeader);
    // At least one line is read, whatever the number.
    WriteBytes(Implementation(), "");
    AppendVbCode(Form("first\r\nsecond\r\n"), Implementation(), 0);
    EXPECT_EQ(ReadText(Implementation()), CommentHeader + "//second\r\n");
}

TEST_F(AppendVbCodeTest, ALongLineArrivesInPieces)
{
    // The 1500 characters come out as 1023 and 477. The second piece needs its own "//", or the
    // rest of the line would stand as code in the implementation file.
    const std::string longLine(1500, 'x');
    AppendVbCode(Form("Attribute VB_Name = \"f\"\n" + longLine + "\n"), Implementation(), 1);
    EXPECT_EQ(ReadText(Implementation()),
              "// code\r\n" + CommentHeader + "//" + longLine.substr(0, 1023) + "\r\n//" + longLine.substr(1023) + "\r\n");
}

TEST_F(AppendVbCodeTest, AFormThatCannotBeOpenedLeavesTheImplementationAsItWas)
{
    // Not even the header may be written here.
    AppendVbCode(folder_ + "/missing.frm", Implementation(), 1);
    EXPECT_EQ(ReadText(Implementation()), "// code\r\n");
}

} // namespace
} // namespace velkast::resimport
