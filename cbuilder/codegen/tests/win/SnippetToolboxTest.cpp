// The code snippet toolbox under Wine: the real CodeScan control holds a
// project with a form class, the real Hilitor editor the class's source; the
// snippets of the shipped library and of the test's own are pressed at its
// caret, their dialogs answered by messages, and what they insert is
// compiled with MinGW against the class library.
#include "HostedEditor.h"

#include "clsCodeBox.h"
#include "frmCodeToolbox.h"
#include "frmSelSnippetVar.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "Programs.h"
#include "TimerAct.h"

#include <commctrl.h>

namespace cbuilder::win::testing {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;
using velkast::testing::TimerAct;

// The two VelkWindow controls, m_txtName and m_chkDone, are what the UI snippet test expects to be
// listed. m_sTitle is the member that already has the type the text snippet requires.
const std::string formHeader =
    "#pragma once\r\n"
    "#include <velkast.h>\r\n"
    "\r\n"
    "class CfrmTest : public VelkWindow\r\n"
    "{\r\n"
    "public:\r\n"
    "\tVelkTextBox m_txtName;\r\n"
    "\tVelkCheckBox m_chkDone;\r\n"
    "\tVelkString m_sTitle;\r\n"
    "\tint m_nCount;\r\n"
    "\tvoid OnClick();\r\n"
    "\tvoid OnOther(int nCode);\r\n"
    "};\r\n";

// Line 6 is the empty line of the first handler, line 12 of the second.
const std::string formSource =
    "#include \"frmTest.h\"\r\n"
    "\r\n"
    "void CfrmTest::OnClick()\r\n"
    "{\r\n"
    "\tconst char* pszName = \"  name  \";\r\n"
    "\r\n"
    "}\r\n"
    "\r\n"
    "void CfrmTest::OnOther(int nCode)\r\n"
    "{\r\n"
    "\tm_nCount = nCode;\r\n"
    "\r\n"
    "}\r\n";

constexpr long handlerLine = 6;

// The editor shows a TAB as four blanks.
std::string AsEdited(std::string text)
{
    // The search goes on from the place just replaced, and since blanks hold no TAB the loop ends.
    // Each TAB becomes four blanks whatever its column, which is enough here because the TABs in
    // these texts stand only at line starts.
    for (std::size_t at = 0; (at = text.find('\t', at)) != std::string::npos;)
        text.replace(at, 1, "    ");
    return text;
}

// The text of one item, or an empty string when the tree can't give it.
std::wstring ItemText(HWND tree, HTREEITEM item)
{
    // The zeroed buffer is one character longer than the size told to the tree, so the text stays
    // terminated even when it is cut at the limit or the call fails.
    wchar_t text[256]{};
    TVITEMW data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = 255;
    TreeView_GetItem(tree, &data);
    return text;
}

// Every item of the tree as "group/variable".
std::vector<std::wstring> TreeItems(HWND tree)
{
    // Just two levels are walked, and a group without children adds no entry, so an empty group
    // can't be seen in the result.
    std::vector<std::wstring> items;
    for (HTREEITEM group = TreeView_GetRoot(tree); group; group = TreeView_GetNextSibling(tree, group))
        for (HTREEITEM item = TreeView_GetChild(tree, group); item; item = TreeView_GetNextSibling(tree, item))
            items.push_back(ItemText(tree, group) + L"/" + ItemText(tree, item));
    return items;
}

// Finds a variable by its own text, without the "group/" that TreeItems puts before it. The first
// match over all the groups wins, group headings themselves are not compared, and nullptr means no
// such item.
HTREEITEM FindItem(HWND tree, const std::wstring& text)
{
    for (HTREEITEM group = TreeView_GetRoot(tree); group; group = TreeView_GetNextSibling(tree, group))
        for (HTREEITEM item = TreeView_GetChild(tree, group); item; item = TreeView_GetNextSibling(tree, item))
            if (ItemText(tree, item) == text)
                return item;
    return nullptr;
}

// Sets up a project of one form class with its source open in the editor, and a snippet box
// working on both. A test arms whatever answers its dialogs, calls Press, then compares EditorText
// with the expected insertion or with unchanged_, and may compile the result.
class SnippetToolboxTest : public BuilderEditorTest {
protected:
    void SetUp() override
    {
        // The form's files are written before the project and the editor are given their names,
        // and the box is made last because it takes the control's object and the documents.
        BuilderTest::SetUp();
        WriteFile(Path("frmTest.h"), formHeader);
        WriteFile(Path("frmTest.cpp"), formSource);
        NewProject("snippets.vkp");
        AddFile("frmTest.cpp", 1);
        AddFile("frmTest.h", 2);
        OpenEditor("frmTest.cpp");
        codeBox_ = std::make_unique<codegen::clsCodeBox>(library_, control_.Object(), &documents_);
        // Taken from the editor and not from formSource, because the editor's text has blanks
        // where the source has TABs. Tests that expect no insertion compare with this.
        unchanged_ = EditorText();
    }
    void TearDown() override
    {
        // The box was given the control's object and a pointer to documents_, so it goes before
        // the base class takes those down.
        codeBox_.reset();
        BuilderEditorTest::TearDown();
    }

    // A snippet of the test's own in the builder's library.
    void WriteSnippet(const std::string& path, const std::string& file, const std::string& content)
    {
        // The path is the group and the snippet's name joined by a backslash, as in "Test\\Plain",
        // and the same text is what Press takes.
        WriteFile(folder_ + "builder\\Galery\\Code Toolbox\\" + path + "\\" + file, content);
    }

    // Presses the snippet with the caret at the start of the line.
    void Press(const std::string& snippetPath, long caretLine = handlerLine, const std::string& file = "frmTest.cpp")
    {
        // A failed ASSERT leaves only this helper and not the test that called it, so the test
        // goes on to its own checks with nothing pressed.
        ASSERT_EQ(editor_.Put(L"LineNum", Variant(caretLine)), S_OK);
        ASSERT_EQ(editor_.Put(L"Col", Variant(1L)), S_OK);
        const Variant path(std::wstring_view(WideFromAnsi(snippetPath)));
        const Variant fileName(std::wstring_view(WideFromAnsi(Path(file))));
        // A snippet's dialog is answered while this call is still running. The TimerAct or
        // DialogResponder must therefore exist before Press is called, or nobody would close the
        // dialog.
        const Variant answer = codeBox_->WhenCodeBoxButtonPressed(Variant(editor_.Object()).Get(), path.Get(),
                                                                  fileName.Get());
        // The answer is empty in every case the tests press, also when nothing was inserted, so
        // success has to be read from the editor's text.
        EXPECT_EQ(answer.Type(), VT_EMPTY);
    }

    // Reads the text line by line, with lines counted from 1, and joins them with CR LF. Nothing
    // follows the last line, so a text ending in a line end comes back whole only because the
    // editor counts the empty line after it.
    std::string EditorText()
    {
        Variant count;
        EXPECT_EQ(editor_.Call(L"GetLineCount", {}, &count), S_OK);
        long lines = 0;
        count.ToLong(lines);
        std::string text;
        for (long line = 1; line <= lines; ++line) {
            Variant value;
            EXPECT_EQ(editor_.Get(L"Line", value, {Variant(line)}), S_OK);
            std::wstring lineText;
            value.ToText(lineText);
            text += velkast::com::AnsiFromWide(lineText) + (line < lines ? "\r\n" : "");
        }
        return text;
    }

    // The editor's text, saved beside the header, compiled for its syntax.
    velkast::testing::CapturedRun CompileEditorText()
    {
        // The source on disk is overwritten with what the editor holds, since the compiler reads
        // the file. Its include of frmTest.h is found because the header lies in the same folder.
        WriteFile(Path("frmTest.cpp"), EditorText());
        const std::wstring compiler = velkast::testing::QuoteArgument(WideFromAnsi(toolsFolder + "\\g++.exe"));
        // A syntax check needs no library to link and leaves no object file. Warnings from -Wall
        // reach the captured output but don't change the exit code, so the tests fail on errors
        // only.
        return velkast::testing::RunCapturingOutput(
            compiler + L" -fsyntax-only -Wall -I" + velkast::testing::QuoteArgument(CLASSLIB_INCLUDE_DIR)
                + L" frmTest.cpp",
            WideFromAnsi(folder_));
    }

    // Answers the variable dialog once it is up; false until then.
    static bool AnswerVariableDialog(const std::function<void(codegen::frmSelSnippetVar& dialog, HWND tree)>& answer)
    {
        // The dialog is found by its type among the open forms. One that is loaded but not yet
        // visible is passed over, so that the answer never reaches a dialog still being set up.
        for (velkast::forms::Form* form : velkast::forms::Forms()) {
            auto* dialog = dynamic_cast<codegen::frmSelSnippetVar*>(form);
            if (dialog && IsWindowVisible(dialog->hWnd())) {
                // The answer usually closes the dialog, which may change the list of forms, so the
                // loop is left at once afterwards.
                answer(*dialog, dialog->tvVars.hWnd());
                return true;
            }
        }
        return false;
    }
    static void Click(velkast::forms::Control& button)
    {
        // Sent and not posted: the button's handler has finished when this returns, so a caller
        // can look at the dialog's state on the next line.
        SendMessageW(button.hWnd(), BM_CLICK, 0, 0);
    }

    std::unique_ptr<codegen::clsCodeBox> codeBox_;
    std::string unchanged_;
};

// The items come as a two-dimensional array with one column for each snippet. The rows are its
// group, its name and its description, so the first two joined by a backslash give the path that
// Press takes.
TEST_F(SnippetToolboxTest, ItemsAreTheLibrarysSnippetsRowsOneToThree)
{
    const Variant items = codeBox_->GetCodeBoxItems();
    ASSERT_EQ(items.Type(), VT_ARRAY | VT_VARIANT);
    SAFEARRAY* array = V_ARRAY(&items.Get());
    ASSERT_EQ(SafeArrayGetDim(array), 2u);
    LONG low = 0, high = 0, columnsLow = 0, columns = 0;
    // Dimension 1 is the rows and dimension 2 the snippets, both counted from 1 and not from 0.
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    SafeArrayGetLBound(array, 2, &columnsLow);
    SafeArrayGetUBound(array, 2, &columns);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 3);
    EXPECT_EQ(columnsLow, 1);
    ASSERT_EQ(columns, 2);
    std::vector<std::wstring> snippets;
    for (LONG column = 1; column <= columns; ++column) {
        std::wstring row[3];
        for (LONG line = 1; line <= 3; ++line) {
            // The row stands first and the snippet second, in the order of the dimensions measured
            // above. Swapped, they would ask for row 3 as a snippet when there are only two.
            LONG index[2]{line, column};
            Variant cell;
            SafeArrayGetElement(array, index, cell.Receive());
            cell.ToText(row[line - 1]);
        }
        EXPECT_NE(row[2], L"<no description>");
        snippets.push_back(row[0] + L"\\" + row[1]);
    }
    // The order in which the library's folders are read is not part of the test, so the paths are
    // sorted before they are compared.
    std::sort(snippets.begin(), snippets.end());
    EXPECT_EQ(snippets, (std::vector<std::wstring>{L"Forms\\Trim and toggle inputs", L"Strings\\Trim text"}));
}

TEST_F(SnippetToolboxTest, SnippetWithoutVariablesGoesAtTheCaretBetweenLineEnds)
{
    WriteSnippet("Test\\Plain", "staticCode.txt", "\tm_nCount = 0;");
    Press("Test\\Plain");
    EXPECT_EQ(EditorText(), AsEdited("#include \"frmTest.h\"\r\n\r\nvoid CfrmTest::OnClick()\r\n{\r\n"
                            "\tconst char* pszName = \"  name  \";\r\n\r\n\tm_nCount = 0;\r\n\r\n}\r\n\r\n"
                            "void CfrmTest::OnOther(int nCode)\r\n{\r\n\tm_nCount = nCode;\r\n\r\n}\r\n"));
}

TEST_F(SnippetToolboxTest, NothingIsInsertedWhereThereIsNothingToInsert)
{
    WriteSnippet("Test\\Empty", "staticCode.txt", "");
    WriteSnippet("Test\\Plain", "staticCode.txt", "\tm_nCount = 0;");
    WriteSnippet("Test\\Broken", "description.txt", "neither code nor wizard");
    // One press that must leave the text as it was. A null box means that no message may appear
    // either.
    struct Case {
        const char* snippet;
        long caretLine;
        const char* file;
        const wchar_t* box;
    };
    // Since no case changes the text, all of them can run one after another in the same editor.
    for (const Case& c : std::vector<Case>{
             {"Test\\Empty", handlerLine, "frmTest.cpp", nullptr},
             {"Test\\Plain", 2, "frmTest.cpp", nullptr},    // before any function
             {"Test\\Plain", 3, "frmTest.cpp", nullptr},    // a function's first line: none before it
             {"Test\\Plain", handlerLine, "other.cpp", nullptr},  // not a project file
             {"Test\\Broken", handlerLine, "frmTest.cpp", L"Code snippet 'Test\\Broken' is not installed correctly!"},
         }) {
        SCOPED_TRACE(c.snippet + std::string(" ") + c.file + " " + std::to_string(c.caretLine));
        // A new responder for each case, so that the boxes counted below belong to this case
        // alone.
        velkast::testing::DialogResponder responder(L"", IDOK);
        Press(c.snippet, c.caretLine, c.file);
        EXPECT_EQ(EditorText(), unchanged_);
        const auto boxes = responder.Boxes();
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(boxes[0].title, L"VelkCBuilder");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

// OK is pressed without choosing an item or typing a name, so the snippet keeps its own sText.
// That name doesn't exist in the handler yet and has to be declared along with nLength.
TEST_F(SnippetToolboxTest, KeptMainVariableIsDeclaredWithTheOthersAndCompiles)
{
    std::vector<std::wstring> offered;
    bool typeShown = false;
    // The findings are kept in locals and checked after Press. If the dialog never came up they
    // would still be empty and false, and the checks below would fail.
    TimerAct act([&] {
        return AnswerVariableDialog([&](codegen::frmSelSnippetVar& dialog, HWND tree) {
            offered = TreeItems(tree);
            typeShown = dialog.lblType.Caption() == L"Variable should be declared as VelkString";
            Click(dialog.cmdOK);
        });
    });
    Press("Strings\\Trim text");
    EXPECT_TRUE(typeShown);
    EXPECT_NE(std::find(offered.begin(), offered.end(), L"Member variables/VelkString m_sTitle"), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), L"Member variables/VelkTextBox m_txtName"), offered.end());
    // Only the group and the variable's name are compared, which leaves open how the type of a
    // local is spelled in front of the name.
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                            [](const std::wstring& item) { return item.starts_with(L"Local variables/") && item.ends_with(L"pszName"); }));
    const std::string text = EditorText();
    // Declarations go straight after the opening brace, ahead of the handler's first statement,
    // and are closed off by an empty line.
    EXPECT_NE(text.find(AsEdited("{\r\nVelkString sText;\r\nint nLength;\r\n\r\n\tconst char* pszName")), std::string::npos) << text;
    EXPECT_NE(text.find(AsEdited("\r\n\tsText.Trim();\r\n\tnLength = sText.length();\r\n")), std::string::npos) << text;
    Variant caret;
    ASSERT_EQ(editor_.Get(L"LineNum", caret), S_OK);
    long caretLine = 0;
    caret.ToLong(caretLine);
    EXPECT_EQ(caretLine, handlerLine + 3);
    const velkast::testing::CapturedRun build = CompileEditorText();
    EXPECT_EQ(build.exitCode, 0) << build.output << text;
}

// The chosen local is a const char* where the snippet wants a VelkString. Each place in the code
// that uses the variable gets the cast, in parentheses so that a member call can follow it.
TEST_F(SnippetToolboxTest, VariableOfAnotherTypeIsCastAndNotDeclaredAgain)
{
    TimerAct act([&] {
        return AnswerVariableDialog([&](codegen::frmSelSnippetVar& dialog, HWND tree) {
            HTREEITEM local = nullptr;
            // The tree's text for the local starts with its type, so it is found by its ending.
            // The part up to the first slash is the group and is cut off, because FindItem
            // compares the variable's text alone.
            for (const std::wstring& item : TreeItems(tree))
                if (item.ends_with(L"pszName"))
                    local = FindItem(tree, item.substr(item.find(L'/') + 1));
            TreeView_SelectItem(tree, local);
            Click(dialog.cmdOK);
        });
    });
    Press("Strings\\Trim text");
    const std::string text = EditorText();
    EXPECT_NE(text.find(AsEdited("\t((VelkString)pszName).Trim();\r\n\tnLength = ((VelkString)pszName).length();")),
              std::string::npos)
        << text;
    // The cast puts a bracket between type and name, so this text could come only from a second
    // declaration. The next check shows that nLength is still declared, and directly after the
    // brace.
    EXPECT_EQ(text.find("VelkString pszName;"), std::string::npos) << text;
    EXPECT_NE(text.find("{\r\nint nLength;\r\n\r\n"), std::string::npos) << text;
    const velkast::testing::CapturedRun build = CompileEditorText();
    EXPECT_EQ(build.exitCode, 0) << build.output << text;
}

// Type and required type agree, so the name goes into the code bare, without the cast that the
// const char* local gets.
TEST_F(SnippetToolboxTest, MemberOfTheRequiredTypeIsUsedAsItIs)
{
    TimerAct act([&] {
        return AnswerVariableDialog([&](codegen::frmSelSnippetVar& dialog, HWND tree) {
            TreeView_SelectItem(tree, FindItem(tree, L"VelkString m_sTitle"));
            Click(dialog.cmdOK);
        });
    });
    Press("Strings\\Trim text");
    // The class's own declaration of m_sTitle is in the header and not in this text, so finding it
    // here would mean a local was added. Such a local would still compile, which is why the text
    // is searched as well.
    const std::string text = EditorText();
    EXPECT_NE(text.find(AsEdited("\tm_sTitle.Trim();")), std::string::npos) << text;
    // A local of the member's name would hide the member.
    EXPECT_EQ(text.find("VelkString m_sTitle;"), std::string::npos) << text;
    const velkast::testing::CapturedRun build = CompileEditorText();
    EXPECT_EQ(build.exitCode, 0) << build.output << text;
}

// The name starts with a digit, so OK brings a message and leaves the dialog open. Cancel must
// follow, or Press would not return.
TEST_F(SnippetToolboxTest, IllegalVariableNameIsRefusedAndCancelInsertsNothing)
{
    // Answers the message box that comes up inside the click on OK. Without it that click would
    // wait for the user.
    velkast::testing::DialogResponder responder(L"", IDOK);
    bool stillUp = false;
    TimerAct act([&] {
        return AnswerVariableDialog([&](codegen::frmSelSnippetVar& dialog, HWND) {
            SetWindowTextW(dialog.txtName.hWnd(), L"2nd");
            Click(dialog.cmdOK);
            // Read between the two clicks, since Cancel hides the dialog whether or not the name
            // was refused.
            stillUp = IsWindowVisible(dialog.hWnd());
            Click(dialog.cmdCancel);
        });
    });
    Press("Strings\\Trim text");
    EXPECT_TRUE(stillUp);
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Enter legal C++ name for the variable!");
    EXPECT_EQ(EditorText(), unchanged_);
}

// The wizard lists just the class's controls and not its VelkString or int. Each checked control
// gets the code for its kind: a text box is trimmed, a check box is toggled. The variables of both
// kinds are declared together at the top of the handler.
TEST_F(SnippetToolboxTest, UISnippetWritesCodeOverTheChosenInputControlsAndCompiles)
{
    std::vector<std::wstring> listed;
    TimerAct act([&] {
        for (velkast::forms::Form* form : velkast::forms::Forms()) {
            auto* wizard = dynamic_cast<codegen::frmCodeToolbox*>(form);
            // A wizard not yet visible is left for a later try, as AnswerVariableDialog does.
            if (!wizard || !IsWindowVisible(wizard->hWnd()))
                continue;
            velkast::forms::CheckListBox& controls = wizard->wz.lsel[1];
            for (long item = 0; item < controls.ListCount(); ++item) {
                listed.push_back(controls.List(item));
                controls.SetChecked(item, true);
            }
            // Neither button is enabled, so this snippet has a single page and Finish can be
            // pressed at once. The checks are EXPECTs because an ASSERT can't stand in a function
            // that returns a value.
            EXPECT_FALSE(wizard->cmdPrev.Enabled());
            EXPECT_FALSE(wizard->cmdNext.Enabled());
            SendMessageW(wizard->cmdFinish.hWnd(), BM_CLICK, 0, 0);
            return true;
        }
        return false;
    });
    Press("Forms\\Trim and toggle inputs");
    // Sorted because the order of the list is not what is tested.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"m_chkDone", L"m_txtName"}));
    const std::string text = EditorText();
    EXPECT_NE(text.find("{\r\nVelkString sText;\r\nBOOL Value;\r\n\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(AsEdited("\tm_txtName.GetText(sText);\r\n\tsText.Trim();\r\n\tm_txtName.SetText(sText);\r\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(AsEdited("\tValue = !m_chkDone.GetCheck();\r\n\tm_chkDone.SetCheck(Value);\r\n")), std::string::npos)
        << text;
    const velkast::testing::CapturedRun build = CompileEditorText();
    EXPECT_EQ(build.exitCode, 0) << build.output << text;
}

// Cancel is pressed with no control checked, and neither code nor declarations may appear.
TEST_F(SnippetToolboxTest, CancelledUISnippetInsertsNothing)
{
    TimerAct act([&] {
        for (velkast::forms::Form* form : velkast::forms::Forms()) {
            auto* wizard = dynamic_cast<codegen::frmCodeToolbox*>(form);
            if (wizard && IsWindowVisible(wizard->hWnd())) {
                SendMessageW(wizard->cmdCancel.hWnd(), BM_CLICK, 0, 0);
                return true;
            }
        }
        return false;
    });
    Press("Forms\\Trim and toggle inputs");
    EXPECT_EQ(EditorText(), unchanged_);
}

} // namespace
} // namespace cbuilder::win::testing
