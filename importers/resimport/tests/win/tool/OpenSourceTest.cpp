// Opening sources over real files: the import document of a compiled
// resource file, a resource script and a Visual Basic form, the tree that
// shows it, and the messages of files the tool cannot read.
#include "ToolWindow.h"

#include "CompileResultAnswer.h"
#include "DialogResponder.h"
#include "ImportFolders.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <fstream>

namespace resimport_test {
namespace {

using velkast::testing::DialogResponder;

std::wstring Wide(const std::string& text)
{
    // Each byte becomes one wide character, which is correct for ASCII text only; the names and
    // messages used here keep to that.
    return std::wstring(text.begin(), text.end());
}

std::string Copied(const std::string& from, const std::string& folderName, const std::string& name)
{
    // The copy goes into a folder made for the test, so the test can choose the file's name and
    // the case of its extension without touching the fixture.
    const std::string folder = Narrow(velkast::testing::MakeTemporaryFolder(Wide(folderName)));
    const std::string to = folder + "\\" + name;
    CopyFileA(from.c_str(), to.c_str(), FALSE);
    return to;
}

std::string Written(const std::string& folderName, const std::string& name, const std::string& bytes)
{
    const std::string folder = Narrow(velkast::testing::MakeTemporaryFolder(Wide(folderName)));
    const std::string path = folder + "\\" + name;
    // Binary mode keeps line ends and zero bytes as given. The stream is a temporary that closes
    // at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string Upper(std::string text)
{
    // Changes the by-value copy in place, so the caller's string keeps its case. Windows' own
    // conversion is used, not one written for ASCII alone.
    CharUpperA(text.data());
    return text;
}

// Opens the file through the open dialog, as the user does.
std::vector<DialogResponder::Box> Open(ToolWindow& tool, const std::string& path)
{
    // Has to be in place before OpenSource, whose file dialog would otherwise wait for a user. It
    // stays alive for the whole call, so it also collects the message boxes that follow the
    // dialog; an empty result means that none appeared.
    DialogResponder responder(Wide(path));
    tool.Window().OpenSource();
    return responder.Boxes();
}

TEST(OpenSource, ACompiledResourceFileOfAnyCaseIsReadWithItsPathInUpperCase)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    // The mixed-case extension shows that the kind of file is recognised regardless of case.
    const std::string path = Copied(RESIMPORT_FIXTURE_RES, "open-res", "dlg.Res");
    EXPECT_TRUE(Open(tool, path).empty());
    EXPECT_EQ(tool.Text("/ROOT/FILE"), Upper(path));
    // The last 8 characters are the backslash and the name, so this holds wherever the temporary
    // folder lies.
    EXPECT_EQ(tool.Text("/ROOT/FILE").substr(tool.Text("/ROOT/FILE").size() - 8), "\\DLG.RES");
    EXPECT_EQ(tool.Text("/ROOT/IMPORT_TYPE"), "RES");
    EXPECT_EQ(tool.Text("/ROOT/COUNT"), "7");
    // A numeric name has its element as DLG_ and the number.
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/DLG_100/C_NAME"), "DLG_100");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/DLG_100/IMPLEMENTATION"), "DLG_100.cpp");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/DLG_100/DEFINITION"), "DLG_100.h");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/DLG_100/BASE"), "VelkWindow");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/DLG_100/IMPORT"), "1");
    // Text gives an empty string for a missing node too, so this only requires that an offset was
    // stored; its value depends on the fixture.
    EXPECT_NE(tool.Text("/ROOT/DIALOGS/IDD_ABOUT/OFFSET"), "");
    const auto tree = tool.TreeTexts();
    // Stops the test before the elements are read by index below.
    ASSERT_GE(tree.size(), 2u);
    EXPECT_EQ(tree[0], "DLG.RES");
    EXPECT_EQ(tree[1], "IDD_ABOUT");
    EXPECT_EQ(tree.back(), "DLG_100");
}

TEST(OpenSource, AFileWithoutDialogsCountsNoneAndSaysSo)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    // The empty entry that begins every compiled resource file, and nothing.
    const std::string empty("\0\0\0\0\x20\0\0\0\xff\xff\0\0\xff\xff\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 32);
    tool.Window().ImportResFile(Written("open-empty", "EMPTY.RES", empty).c_str());
    EXPECT_EQ(tool.Text("/ROOT/COUNT"), "0");
    // The second text is a placeholder item and not a design; selecting it must leave the
    // properties pane as empty as the root does.
    EXPECT_EQ(tool.TreeTexts(), (std::vector<std::string>{"EMPTY.RES", "no dialogs present"}));
    ASSERT_TRUE(tool.Select("no dialogs present"));
    EXPECT_STREQ(tool.Properties().lblCaption.GetCaption(), "No selection");
}

TEST(OpenSource, AFormIsNamedByItsVbNameLineAndALowerCaseKeywordIsNone)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    const std::string form = Written("open-frm", "MAIN.FRM",
                                     "VERSION 5.00\r\nBegin VB.Form frmMain\r\nEnd\r\n"
                                     "  Attribute   VB_Name =  \"frmMain\"  \r\nPrivate Sub Form_Load()\r\n");
    EXPECT_TRUE(Open(tool, form).empty());
    EXPECT_EQ(tool.Text("/ROOT/IMPORT_TYPE"), "FRM");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/frmMain/C_NAME"), "frmMain");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/frmMain/PROGRAM_LINE"), "4");
    // Unlike a compiled resource file, a form gives its document no count.
    EXPECT_EQ(tool.Text("/ROOT/COUNT"), "");

    // Differs from the form above in the case of the keyword, which is enough for the line not to
    // be recognised. No message is shown either.
    const std::string lower = Written("open-frm-lower", "LOWER.FRM", "attribute VB_Name = \"frmLower\"\r\n");
    EXPECT_TRUE(Open(tool, lower).empty());
    // Nothing happened: the previous document stays.
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/frmMain/C_NAME"), "frmMain");
}

TEST(OpenSource, AFileThatCannotBeReadOrOfAnUnknownKindIsReported)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    // The extension promises a resource file but the content is plain text, so the failure comes
    // from reading it and not from choosing the kind.
    const std::string broken = Written("open-broken", "BROKEN.RES", "not a resource file");
    auto boxes = Open(tool, broken);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Can't open file " + Wide(Upper(broken)) + L". Maybe somebody else is using it?");
    const std::string text = Written("open-text", "notes.txt", "text");
    boxes = Open(tool, text);
    ASSERT_EQ(boxes.size(), 1u);
    // This path is reported in upper case as well, so it is converted before the kind of file is
    // decided.
    EXPECT_EQ(boxes[0].text, L"I don't know how to export file type '" + Wide(Upper(text)) + L"'");
    EXPECT_EQ(boxes[0].title, L"Project import");
    // Neither failure may leave a half-built document behind.
    EXPECT_TRUE(tool.Summary().GetDocument().IsEmpty());
}

TEST(OpenSource, ADesignNameThatIsNoXmlNameStopsTheOpenAndKeepsTheDocument)
{
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    // A first import that succeeds gives the window something to keep. The responder comes only
    // after it, so the single box counted below belongs to the second file.
    tool.Window().ImportResFile(RESIMPORT_FIXTURE_RES);
    ASSERT_EQ(tool.Text("/ROOT/COUNT"), "7");
    DialogResponder responder(L"");
    tool.Window().ImportResFile(RESIMPORT_BADNAME_RES);
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // An XML name may not begin with a digit. A numeric name gets the DLG_ prefix and passes, but
    // this text name is used as it stands.
    EXPECT_EQ(boxes[0].text, L"Design name '1BAD' is not a valid name; the file was not opened");
    // Still the count of the first file: the new document replaces the old one only after its
    // names have been accepted.
    EXPECT_EQ(tool.Text("/ROOT/COUNT"), "7");
}

TEST(OpenSource, AResourceScriptListsItsDialogsInScriptOrder)
{
    PathWithTools tools;
    ToolWindow tool;
    ASSERT_TRUE(tool.Created());
    // Declared before the import so that it is alive while the script is processed. If it had to
    // answer, the test fails and prints the output it holds.
    CompileResultAnswer failedCompile;
    tool.Window().ImportRcFile((WithBackslashes(RESIMPORT_TOOL_DATA) + "\\designs.rc").c_str());
    EXPECT_FALSE(failedCompile.Answered()) << failedCompile.Output();
    EXPECT_EQ(tool.Text("/ROOT/IMPORT_TYPE"), "RC");
    // A script's document has neither the count nor the offsets of a compiled file, so both read
    // as empty.
    EXPECT_EQ(tool.Text("/ROOT/COUNT"), "");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/IDD_THIRD/BASE"), "VelkWindow");
    EXPECT_EQ(tool.Text("/ROOT/DIALOGS/IDD_THIRD/OFFSET"), "");
    // The root keeps the case of the path, since ImportRcFile is called directly here; the upper
    // case seen in the other tests comes with opening through the dialog.
    EXPECT_EQ(tool.TreeTexts(), (std::vector<std::string>{"designs.rc", "IDD_FIRST", "IDD_SECOND", "IDD_THIRD"}));

    // A quoted name with a blank is no XML name: the open stops there.
    DialogResponder responder(L"");
    tool.Window().ImportRcFile((TestDataFolder() + "\\script\\app.rc").c_str());
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Design name 'Quoted Name' is not a valid name; the file was not opened");
    // The tree still shows the first script, so the refused one has not replaced it.
    EXPECT_EQ(tool.TreeTexts()[0], "designs.rc");
}

} // namespace
} // namespace resimport_test
