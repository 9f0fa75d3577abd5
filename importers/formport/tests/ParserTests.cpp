// The parser's grammar and the XML of its actions, byte for byte: the small
// forms of the format's edge cases, syntax errors with their report, the end
// at the form's closing "End", and nesting far deeper than a call stack holds.
#include "MemorySideFiles.h"
#include "VbFormParser.h"

#include <gtest/gtest.h>

#include <string>

namespace formport {
namespace {

using test::MemorySideFiles;

// Ends in a separator, as FormFolder leaves it, because the parser joins folder and side file name
// without adding one.
constexpr const char* kFolder = "C:\\Forms\\";
// What the parser writes for the two lines that open Form(). No line break follows the path, so
// the first element of the body joins on directly.
constexpr const char* kHead = "<FORM VERSION='5.00'><NAME>Form1</NAME><CLASS>VB.Form</CLASS>\r\n<PATH>C:\\Forms\\</PATH>";

std::string Form(const std::string& body)
{
    return "VERSION 5.00\r\nBegin VB.Form Form1\r\n" + body + "End\r\n";
}

// Parses with a source that holds no side files. The source has to live only as long as the call,
// since the result owns its strings.
ParseResult Parse(const std::string& text)
{
    MemorySideFiles none;
    return ParseVbForm(text, kFolder, none);
}

TEST(Parser, PropertiesGiveTheirElements)
{
    struct Case {
        const char* body;
        const char* xml; // between the form's head and "</FORM>"
    };
    // The first case also covers the token put back after a string: the parser reads ClientHeight
    // to see whether an offset follows, and must not lose it. Offset FFFFFFFF is written as a
    // signed number, hence SUBKEY -1. Doubled quotes inside a string stay doubled and are escaped
    // one by one, and a Font's GUID is accepted but leaves no trace in the XML.
    const Case cases[] = {
        {"Caption = \"Form1\"\r\nClientHeight = 3195\r\n", "<CAPTION>Form1</CAPTION>\r\n<CLIENTHEIGHT>3195</CLIENTHEIGHT>\r\n"},
        {"BackColor = &H8000000F&\r\n", "<BACKCOLOR>-2147483633</BACKCOLOR>\r\n"},
        {"Left = -60\r\n", "<LEFT>-60</LEFT>\r\n"},
        {"Scale = 2.5\r\nTiny = -1.5\r\n", "<SCALE>2.500</SCALE>\r\n<TINY>-1.500</TINY>\r\n"},
        {"BeginProperty Font\r\nSize = 8.25\r\nEndProperty\r\n", "<FONT><SIZE>8.250</SIZE>\r\n</FONT>"},
        {"BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}\r\nName = \"Arial\"\r\nEndProperty\r\n",
         "<FONT><NAME>Arial</NAME>\r\n</FONT>"},
        {"BeginProperty Panels {A-1}\r\nBeginProperty Panel1 {A-2}\r\nText = \"Ready\"\r\nEndProperty\r\nEndProperty\r\n",
         "<DISPPROPERTY NAME='Panels'><DISPPROPERTY NAME='Panel1'><TEXT>Ready</TEXT>\r\n</DISPPROPERTY></DISPPROPERTY>"},
        {"Icon = \"Form1.frx\":0000\r\n", "<ICON ID=\"BINARY_PROPERTY\" SUBKEY=\"0\" STORAGE=\"Form1.frx\"/>\r\n"},
        {"Icon = \"Form1.frx\":FFFFFFFF\r\n", "<ICON ID=\"BINARY_PROPERTY\" SUBKEY=\"-1\" STORAGE=\"Form1.frx\"/>\r\n"},
        {"Caption = \"<b> & \"\"x\"\" 'y'\"\r\n", "<CAPTION>&lt;b&gt; &amp; &quot;&quot;x&quot;&quot; &apos;y&apos;</CAPTION>\r\n"},
        {"StartUpPosition = 3  'Windows Default\r\n", "<STARTUPPOSITION>3</STARTUPPOSITION>\r\n"},
        {"Appearance = Flat\r\n", "<APPEARANCE>Flat</APPEARANCE>\r\n"},
        {"Object.Tag = \"\"\r\n", "<OBJECT.TAG></OBJECT.TAG>\r\n"},
        {"Begin VB.Frame Frame1\r\nBegin VB.Label Label1\r\nCaption = \"In\"\r\nEnd\r\nEnd\r\n",
         "<CONTROL NAME=\"Frame1\"><CLASS>VB.Frame</CLASS>\r\n<CONTROL NAME=\"Label1\"><CLASS>VB.Label</CLASS>\r\n"
         "<CAPTION>In</CAPTION>\r\n</CONTROL>\r\n</CONTROL>\r\n"},
    };
    for (const Case& c : cases) {
        const ParseResult result = Parse(Form(c.body));
        EXPECT_TRUE(result.ok) << c.body;
        // kHead is made a std::string first because two character pointers cannot be added.
        EXPECT_EQ(result.xml, std::string(kHead) + c.xml + "</FORM>") << c.body;
    }
}

TEST(Parser, ObjectLinesBecomeImports)
{
    // The reference is split at "#": "{831FDD16-...}#2.0#0" gives the CLSID and VER "2.0", and the
    // last part is not written. The second reference has no "#", so its VER is empty. The imports
    // stand between the FORM tag and the name, so kHead cannot be used here.
    const ParseResult result = Parse(
        "VERSION 5.00\nObject = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"CONTROLS.OCX\"\n"
        "Object = \"*\\G{00000000-0000-0000-0000-000000000000}\"; \"A&B.OCX\"\nBegin VB.Form Form1\nEnd\n");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.xml,
              "<FORM VERSION='5.00'><IMPORT CLSID=\"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}\" VER=\"2.0\" "
              "FILE=\"CONTROLS.OCX\"/>\r\n"
              "<IMPORT CLSID=\"*\\G{00000000-0000-0000-0000-000000000000}\" VER=\"\" FILE=\"A&amp;B.OCX\"/>\r\n"
              "<NAME>Form1</NAME><CLASS>VB.Form</CLASS>\r\n<PATH>C:\\Forms\\</PATH></FORM>");
}

TEST(Parser, NothingAfterTheFormsEndIsRead)
{
    // The tail holds a lone quote, a "$" and two more End tokens, which would be syntax errors if
    // they were read. The form itself is empty, which the grammar allows.
    const ParseResult result = Parse(Form("") + "Attribute VB_Name = \"Form1\"\r\nPrivate Sub X()\r\n\"$ End End\r\n");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.xml, std::string(kHead) + "</FORM>");
}

TEST(Parser, ASyntaxErrorReportsItsLine)
{
    struct Case {
        const char* text;
        unsigned line;
    };
    const Case cases[] = {
        {"VERSION 5.00\r\nbegin VB.Form Form1\r\nCaption = \"Form1\"\r\nEnd\r\n", 2},
        {"VERSION 5\r\n", 1},
        {"", 1},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nCaption = \"Form1\"\r\n", 4},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nCaption \"Form1\"\r\nEnd\r\n", 3},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nBegin VB.Label L\r\nEnd\r\nCaption = \"late\"\r\nEnd\r\n", 5},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nBeginProperty Font\r\nEnd\r\n", 4},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nEndProperty\r\n", 3},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nText = $\"Form1.frx\"\r\nEnd\r\n", 4},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nCaption = \"unterminated\r\nEnd\r\n", 3},
        {"VERSION 5.00\r\nBegin VB.Form Form1\r\nFont = 1\r\nEnd\r\n", 3},
    };
    for (const Case& c : cases) {
        const ParseResult result = Parse(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.errorLine, c.line) << c.text;
        EXPECT_EQ(result.errorReport,
                  "Error while parsing input file\r\nError on line " + std::to_string(c.line) + "\r\n")
            << c.text;
    }
}

TEST(Parser, DeepNestingParsesWithoutRecursion)
{
    // With the form itself 60001 blocks are open at the deepest point, so the parser's stack must
    // grow far past its first reservation of 100.
    constexpr int kDepth = 30000;
    std::string body;
    for (int i = 0; i < kDepth; ++i)
        body += "Begin VB.Frame F\n";
    // The Font blocks have to go inside the innermost control, after all the Begin lines, because
    // a Begin within a property block is a syntax error.
    for (int i = 0; i < kDepth; ++i)
        body += "BeginProperty Font\n";
    for (int i = 0; i < kDepth; ++i)
        body += "EndProperty\n";
    // These close the controls only; the End that closes the form comes from Form().
    for (int i = 0; i < kDepth; ++i)
        body += "End\n";
    const ParseResult result = Parse(Form(body));
    ASSERT_TRUE(result.ok);
    std::string expected = kHead;
    for (int i = 0; i < kDepth; ++i)
        expected += "<CONTROL NAME=\"F\"><CLASS>VB.Frame</CLASS>\r\n";
    for (int i = 0; i < kDepth; ++i)
        expected += "<FONT>";
    for (int i = 0; i < kDepth; ++i)
        expected += "</FONT>";
    for (int i = 0; i < kDepth; ++i)
        expected += "</CONTROL>\r\n";
    // Compared inside EXPECT_TRUE, a mismatch does not print the two strings, which are about two
    // million characters each.
    EXPECT_TRUE(result.xml == expected + "</FORM>");
}

TEST(Parser, FolderOfAFormFile)
{
    // The last separator is kept, of either kind, so that a side file's name can be appended as it
    // is. For a file in the root the folder is the separator alone.
    EXPECT_EQ(FormFolder("C:\\VB\\Forms\\Form1.frm"), "C:\\VB\\Forms\\");
    EXPECT_EQ(FormFolder("C:/VB/Form1.frm"), "C:/VB/");
    EXPECT_EQ(FormFolder("\\Form1.frm"), "\\");
    EXPECT_EQ(FormFolder("Form1.frm"), "");
}

} // namespace
} // namespace formport
