// The code snippet toolbox's rules: the library's items, what a snippet
// folder holds, the function at the caret, parameter declarations, the
// variables a snippet declares and the cast of a variable of another type.
#include "SnippetInsertion.h"
#include "SnippetLibrary.h"
#include "SnippetVariables.h"
#include "VelkControlAccess.h"

#include "PosixSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace cbuilder::codegen {
namespace {

namespace fs = std::filesystem;

// Builds a snippet library in a temporary folder of its own, so the tests read real files through
// the same system layer as the code they check.
class SnippetFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folders.
        root_ = fs::path(::testing::TempDir()) / ("snippets-" + std::to_string(::getpid()));
        // An earlier run that was cut off may have left a folder with the same process id, and its
        // files would show up as items.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Creates the folders on the way, so writing one file is enough to make a category and a
    // snippet.
    void Write(const std::string& relative, const std::string& text)
    {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // Binary mode keeps CR LF as written. The temporary stream closes at the end of the
        // statement, so the file is complete before a test reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Turns a path below the root into the Windows form that the library functions take; with no
    // argument it gives the root itself.
    std::string WindowsFolder(const std::string& relative = "") const
    {
        return PosixSystem::WindowsPath((root_ / relative).string());
    }

    PosixSystem os_{""};
    fs::path root_;
};

TEST_F(SnippetFolder, EmptyOrMissingLibraryGivesNoItems)
{
    EXPECT_TRUE(ListCodeBoxItems(os_, WindowsFolder()).empty());
    // A folder that does not exist gives the same empty list as an empty one, not an error.
    EXPECT_TRUE(ListCodeBoxItems(os_, WindowsFolder("absent")).empty());
}

TEST_F(SnippetFolder, ItemsCarryCategorySnippetAndFirstLineOfDescription)
{
    Write("Strings/Trim/description.txt", "Trims a text\r\nsecond line\r\n");
    Write("Strings/Trim/staticCode.txt", "x;");
    Write("Strings/Bare/staticCode.txt", "y;");
    // The file is there only to create the folder. A category without snippet folders adds no
    // item, hence the two items expected below.
    Write("Empty category/.keep", "");
    std::vector<CodeBoxItem> items = ListCodeBoxItems(os_, WindowsFolder());
    // Sorted by snippet name, so the checks do not depend on the order in which the folders are
    // read: Bare, then Trim.
    std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.snippet < b.snippet; });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].category, "Strings");
    EXPECT_EQ(items[0].snippet, "Bare");
    // Shown in place of a missing description.txt; the snippet itself is still listed.
    EXPECT_EQ(items[0].description, "<no description>");
    EXPECT_EQ(items[1].snippet, "Trim");
    EXPECT_EQ(items[1].description, "Trims a text");
}

TEST_F(SnippetFolder, SnippetKindFollowsItsFiles)
{
    // Folder "a" holds both a code file and wizard data, and the code file decides. Folder "c" has
    // variables only, which is not enough to count as installed.
    Write("a/staticCode.txt", "code();");
    Write("a/staticVars.txt", "int n\r\n");
    Write("a/WizData.xml", "<WIZARD_DATA/>");
    Write("b/WizData.xml", "<WIZARD_DATA/>");
    Write("c/staticVars.txt", "int n");
    Write("d/staticCode.txt", "");

    const SnippetFiles code = ReadSnippet(os_, WindowsFolder("a"));
    EXPECT_EQ(code.kind, SnippetKind::code);
    EXPECT_EQ(code.code, "code();");
    // The variables come back unchanged, line end included; splitting them into lines is left to
    // VariableLines.
    EXPECT_EQ(code.variables, "int n\r\n");
    EXPECT_EQ(ReadSnippet(os_, WindowsFolder("b")).kind, SnippetKind::wizard);
    EXPECT_EQ(ReadSnippet(os_, WindowsFolder("c")).kind, SnippetKind::notInstalled);
    // An empty code file is still a code snippet; it inserts nothing.
    const SnippetFiles empty = ReadSnippet(os_, WindowsFolder("d"));
    EXPECT_EQ(empty.kind, SnippetKind::code);
    EXPECT_TRUE(empty.code.empty());
}

TEST(SnippetLibraryShipped, EverySnippetIsInstalledWithADescription)
{
    PosixSystem os("");
    const std::string library = PosixSystem::WindowsPath(std::string(CBUILDER_DATA_DIR) + "/galery/Code Toolbox");
    const std::vector<CodeBoxItem> items = ListCodeBoxItems(os, library);
    // Guards the loop below, which would pass without checking anything if the folder were not
    // found.
    ASSERT_GE(items.size(), 2u);
    for (const CodeBoxItem& item : items) {
        SCOPED_TRACE(item.snippet);
        EXPECT_NE(item.description, "<no description>");
        // An item holds only the names of its category and snippet, so the snippet's folder is put
        // together from the library's path and both.
        const SnippetFiles files = ReadSnippet(os, library + "\\" + item.category + "\\" + item.snippet);
        EXPECT_NE(files.kind, SnippetKind::notInstalled);
    }
}

TEST(FindFunction, TakesTheLastFunctionStartingBeforeTheCaret)
{
    const std::vector<FunctionStart> functions{{1, 1, 10}, {1, 2, 20}, {2, 1, 30}, {2, 2, 5}};
    struct Case {
        std::int32_t caret;
        bool found;
        std::int32_t line, endLine;
    };
    for (const Case& c : std::vector<Case>{
             {25, true, 20, 30},
             {20, true, 10, 20},  // on a function's first line: the one before
             {40, true, 30, 100000},
             {5, false, 0, 5},
             {3, false, 0, 5},
         }) {
        SCOPED_TRACE(c.caret);
        const FunctionAtCaret at = FindFunction(c.caret, functions);
        EXPECT_EQ(at.found, c.found);
        // The function's line has a meaning only if one was found; the end line is checked in both
        // cases.
        if (c.found)
            EXPECT_EQ(at.function.line, c.line);
        EXPECT_EQ(at.endLine, c.endLine);
    }
    // A single function on the very first line is found as well.
    EXPECT_TRUE(FindFunction(4, {{1, 1, 1}}).found);
}

TEST(GetFuncParams, OneDeclarationPerParameter)
{
    // Blanks around the list and around each parameter are cut. "void", an empty list and the
    // "..." of a variable argument list declare nothing, so they add no line.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"(int a, char* b)", "int a;\r\nchar* b;\r\n"},
        {"  ( const VelkString& s )  ", "const VelkString& s;\r\n"},
        {"()", ""},
        {"(void)", ""},
        {"", ""},
        {"(int a, ...)", "int a;\r\n"},
        {"(WPARAM wParam, LPARAM lParam, BOOL& bHandled)", "WPARAM wParam;\r\nLPARAM lParam;\r\nBOOL& bHandled;\r\n"},
    };
    for (const auto& [params, declarations] : cases)
        EXPECT_EQ(GetFuncParams(params), declarations) << params;
}

TEST(FunctionText, OpeningLineAndTheLinesBeforeTheCaret)
{
    const std::vector<std::string> lines{"void C::f(int a)", "{", "\tint n = 0;", "\tchar* p;", "", "}"};
    // Lines are numbered from 1 as in the editor, but the vector from 0. The call of at() throws
    // if a function asks for a line outside the text.
    auto lineAt = [&](std::int32_t n) { return lines.at(n - 1); };
    EXPECT_EQ(FunctionOpeningLine(lineAt, 1, 5), 2);
    EXPECT_EQ(FunctionOpeningLine(lineAt, 3, 5), 0);
    EXPECT_EQ(FunctionScanText("int a;\r\n", lineAt, 2, 5), "int a;\r\n\r\n\tint n = 0;\r\n\tchar* p;\r\n\r\n");
    EXPECT_EQ(FunctionScanText("", lineAt, 0, 5), "\r\n\r\n");
    EXPECT_EQ(SnippetAtCaret("x();"), "\r\nx();\r\n");
}

TEST(SnippetVariables, MainVariableFile)
{
    // Only the first line counts. It is split at its first two equals signs into type, name and
    // explanation, and the blanks around them are cut.
    const auto mainVar = ParseMainVar("VelkString = sText = The text, trimmed\r\nignored=line=here");
    ASSERT_TRUE(mainVar);
    EXPECT_EQ(mainVar->type, "VelkString");
    EXPECT_EQ(mainVar->name, "sText");
    EXPECT_EQ(mainVar->explanation, "The text, trimmed");
    // A third equals sign belongs to the explanation.
    EXPECT_EQ(ParseMainVar("int=n=a=b")->explanation, "a=b");
    // Refused are lines with fewer than two equals signs, an empty name, and a text whose first
    // line is empty even though the second would do.
    for (const char* malformed : {"", "int", "int=n", "int==explained", "\r\nint=n=x"})
        EXPECT_FALSE(ParseMainVar(malformed)) << malformed;
}

TEST(SnippetVariables, DeclaredNames)
{
    // The name is the last word once array bounds and a leading star are taken off. A single word
    // counts as the name itself, and an empty text gives an empty name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"int nCount", "nCount"},     {"char *pBuffer", "pBuffer"},  {"char szName[64]", "szName"},
        {"char *szLines [4][8]", "szLines"}, {"unsigned long\tul", "ul"}, {"name", "name"},
        {"", ""},
    };
    for (const auto& [declaration, name] : cases)
        EXPECT_EQ(DeclaredVariableName(declaration), name) << declaration;
}

TEST(SnippetVariables, AlreadyDeclaredVariablesAreNotDeclaredAgain)
{
    // The text mixes CR LF and a bare LF and has an empty line; both endings must split, and the
    // empty line must vanish.
    const std::vector<std::string> declarations = VariableLines("VelkString sText\r\n\r\nint nLength\nchar *p[2]\r\n");
    EXPECT_EQ(declarations, (std::vector<std::string>{"VelkString sText", "int nLength", "char *p[2]"}));
    // Names are compared, not whole declarations: "char *p[2]" drops out because p is already
    // declared. A known name that the snippet does not use, like "other", has no effect.
    const std::vector<std::string> missing = UndeclaredVariables(declarations, {"nLength", "p", "other"});
    EXPECT_EQ(missing, (std::vector<std::string>{"VelkString sText"}));
    // Each declaration gets its semicolon here, and an empty line sets the block off from the
    // code. With nothing to declare, a single line end remains.
    EXPECT_EQ(DeclarationBlock(missing), "VelkString sText;\r\n\r\n");
    EXPECT_EQ(DeclarationBlock({}), "\r\n");
}

TEST(SnippetVariables, ChosenNameRenamesTheMainDeclaration)
{
    std::vector<std::string> declarations{"VelkString sText", "int nLength", "VelkString sTextOther"};
    // The name must match in full, so sTextOther stays though it begins with sText. The type and
    // the place in the list are kept.
    RenameMainVariable(declarations, {"VelkString", "sText", ""}, "sName");
    EXPECT_EQ(declarations, (std::vector<std::string>{"VelkString sName", "int nLength", "VelkString sTextOther"}));
}

TEST(SnippetVariables, VariableOfAnotherTypeIsCast)
{
    struct Case {
        std::string typed;
        // The flag says whether the clicked variable already has the wanted type: false asks for
        // the cast, true does not. It is empty if no variable was clicked.
        std::optional<ClickedVariable> clicked;
        std::string replacement;
    };
    // The cast depends on the click still being valid. If the typed name differs from the clicked
    // one, nothing is known about its type and the name is used as typed.
    for (const Case& c : std::vector<Case>{
             {"pName", ClickedVariable{"pName", false}, "((VelkString)pName)"},
             {"sName", ClickedVariable{"sName", true}, "sName"},
             {"sOther", ClickedVariable{"pName", false}, "sOther"},  // typed over the click
             {"sTyped", std::nullopt, "sTyped"},
         })
        EXPECT_EQ(SnippetReplacement(c.typed, c.clicked, "VelkString"), c.replacement) << c.typed;
}

TEST(IsVelkControl, InputControlsOfTheClassLibrary)
{
    for (const char* type : {"VelkTextBox", "VelkNumTextBox", "VelkComboBox", "VelkListBox"}) {
        const auto access = IsVelkControl(type);
        // Has to stop the test on an unknown type, since the lines below read through the
        // optional.
        ASSERT_TRUE(access) << type;
        EXPECT_EQ(access->get, ".GetText(sText)");
        EXPECT_EQ(access->set, ".SetText(sText)");
        EXPECT_TRUE(access->isText);
    }
    // Check boxes and radio buttons hand over a number instead of a text, so they have their own
    // pair of calls and `isText` is false.
    for (const char* type : {"VelkCheckBox", "VelkRadioButton"}) {
        const auto access = IsVelkControl(type);
        ASSERT_TRUE(access) << type;
        EXPECT_EQ(access->get, ".GetCheck()");
        EXPECT_EQ(access->set, ".SetCheck(Value)");
        EXPECT_FALSE(access->isText);
    }
    // Buttons and labels take no input and give no access. The class name is matched with case, so
    // "velktextbox" is unknown too.
    for (const char* type : {"VelkButton", "VelkLabel", "velktextbox", "int", ""})
        EXPECT_FALSE(IsVelkControl(type)) << type;
}

} // namespace
} // namespace cbuilder::codegen
