// The source parser: line reading, literal and comment removal, the
// structure scan and the statement rules, with a golden parse of a real
// header and source pair.
#include "EditorLines.h"
#include "ModelDump.h"
#include "ProjectContext.h"
#include "TestSupport.h"
#include "clsCodeScan.h"
#include "clsOneFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace codescan::test {
namespace {

// Every member of a parsed text as "F Class::Name Params @line sScope" or
// "V Class::Name Type @line sScope".
std::vector<std::string> Reports(long language, const std::string& text)
{
    auto context = std::make_shared<ProjectContext>();
    clsOneFile file(context);
    clsCodeScan parser;
    // A failed parse marks the test as failed but does not stop it; whatever was stored is still
    // reported.
    EXPECT_TRUE(parser.ParseText(file, language, text));
    std::vector<std::string> reports;
    for (const auto& cls : file.Classes().Items()) {
        // Within a class the variables are listed before the functions, whatever their order in
        // the source, so callers with both must sort or follow this order.
        for (const auto& v : cls->Variables().Items())
            reports.push_back("V " + cls->Name + "::" + v->Name + " " + v->Params + " @" + std::to_string(v->Line) +
                              " s" + std::to_string(v->Scope));
        for (const auto& f : cls->Functions().Items())
            reports.push_back("F " + cls->Name + "::" + f->Name + " " + f->Params + " @" + std::to_string(f->Line) +
                              " s" + std::to_string(f->Scope));
    }
    return reports;
}

using Expected = std::vector<std::string>;

// One row of the rule table: a source text and the members expected from it, in any order. An
// empty list means the text must record nothing.
struct RuleCase {
    const char* name;
    long language;
    const char* source;
    Expected reports;
};

// Runs each row through the whole parser, from text to stored members, so a change in any step can
// show up here.
TEST(StatementRules, Table)
{
    const RuleCase cases[] = {
        {"qualified definition with its brace", LANGUAGE_C,
         "void CMainFrame::OnSize(UINT nType, int cx, int cy) {\n}",
         {"F CMainFrame::OnSize (UINT nType, int cx, int cy) @1 s0"}},
        {"pure virtual", LANGUAGE_C, "class CShape {\npublic:\nvirtual void Draw(CDC* pDC) = 0;\n};",
         {"F CShape::Draw (CDC* pDC) @3 s1"}},
        {"constructor; a macro call records nothing", LANGUAGE_C,
         "class CShape {\nDECLARE_DYNAMIC(CShape)\nCShape();\n};", {"F CShape::CShape () @3 s0"}},
        {"destructor definition without a return type", LANGUAGE_C, "CShape::~CShape()\n{\n}\nCShape::Reset()\n{\n}",
         {"F CShape::~CShape () @1 s0"}},
        {"a star ends only at blanks", LANGUAGE_C, "char *GetName();", {"F Globals::*GetName () @1 s1"}},
        {"operator", LANGUAGE_C, "class CPoint {\nbool operator==(const CPoint& p) const;\n};",
         {"F CPoint::operator == (const CPoint& p) @2 s0"}},
        {"operator written with a blank", LANGUAGE_C, "class CPoint {\nCPoint& operator += (int n);\n};",
         {"F CPoint::operator += (int n) @2 s0"}},
        {"head over three lines", LANGUAGE_C, "void Move(int dx,\n int dy,\n int dz)\n{\n}",
         {"F Globals::Move (int dx,int dy,int dz) @1 s1"}},
        {"nested parentheses in a head", LANGUAGE_C, "void Set(int (*pfn)(int),\n long n)\n{\n}",
         {"F Globals::Set (int (*pfn)(int),long n) @1 s1"}},
        {"unclosed head at the end of the file", LANGUAGE_C, "void Lost(int a,", {"F Globals::Lost () @1 s1"}},
        {"free function keeps public scope, variable keeps its label", LANGUAGE_C,
         "private:\nvoid f();\nint g_n;", {"V Globals::g_n int @3 s3", "F Globals::f () @2 s1"}},
        {"plain variable", LANGUAGE_C, "int m_nCount;", {"V Globals::m_nCount int @1 s0"}},
        {"initialised constant", LANGUAGE_C, "static const int MAX = 10;", {"V Globals::MAX static const int @1 s0"}},
        {"comma list records nothing", LANGUAGE_C, "int a, b;", {}},
        {"array", LANGUAGE_C, "char m_szName[32];", {"V Globals::m_szName char @1 s0"}},
        {"qualified type", LANGUAGE_C, "std::string name;", {"V Globals::name string @1 s0"}},
        {"initialiser on the next line", LANGUAGE_C, "CString m_strTitle =\n \"Untitled\";",
         {"V Globals::m_strTitle CString @1 s0"}},
        {"initialised by a call", LANGUAGE_C, "int n = Compute(3);", {"V Globals::n int @1 s0"}},
        {"pointer variable", LANGUAGE_C, "CWnd *m_pWnd;", {"V Globals::m_pWnd CWnd * @1 s0"}},
        {"includes and typedefs", LANGUAGE_C, "#include <stdio.h>\ntypedef int (*PFN)(int);\n#define X(a) a",
         {}},
        {"class members with access labels", LANGUAGE_C,
         "class A : public B\n{\npublic:\n int m_a;\nprotected:\n void Run();\nprivate:\n long m_b;\n};",
         {"V A::m_a int @4 s1", "V A::m_b long @8 s3", "F A::Run () @6 s2"}},
        {"function bodies are not read", LANGUAGE_C, "int f()\n{\n int local;\n if (x) { int y; }\n}",
         {"F Globals::f () @1 s1"}},
        {"a brace glued to the class name stays in the name", LANGUAGE_C, "class CShape{\n int x;\n};",
         {"V CShape{::x int @2 s0"}},
        {"template parameters open no class", LANGUAGE_C, "template <class T, class U>\nint g_t;",
         {"V Globals::g_t int @2 s0"}},
        {"extern C block", LANGUAGE_C, "extern \"C\" {\nint Version(void);\n}", {"F Globals::Version (void) @2 s1"}},
        {"Java import", LANGUAGE_JAVA, "import java.util.List;\nimport java.util.*;",
         {"V Globals::java.util.List import @1 s0"}},
        {"Java class", LANGUAGE_JAVA,
         "public class Shape {\n private int count;\n public void draw(Graphics g) {\n }\n}",
         {"V Shape::count private int @2 s3", "F Shape::draw (Graphics g) @3 s1"}},
        {"Basic module variables and procedures", LANGUAGE_BASIC,
         "Private m_nCount As Long\nDim a(10) As Integer\nPublic Function Calc(x As Long) As Long\n"
         "Dim local As Long\nEnd Function",
         {"V Globals::m_nCount  @1 s3", "V Globals::a  @2 s0", "F Globals::Calc (x As Long) @3 s1"}},
        {"Basic Private Sub, and no variables after it", LANGUAGE_BASIC,
         "Private Sub Form_Load()\nEnd Sub\nDim late As Long", {"F Globals::Form_Load () @1 s1"}},
        {"Basic Exit Sub ending in a blank", LANGUAGE_BASIC, "Sub Go()\nExit Sub ' leave\nEnd Sub",
         {"F Globals::  @2 s1", "F Globals::Go () @1 s1"}},
        {"other languages read nothing", LANGUAGE_PASCAL, "int m_n;\nvoid f();", {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Expected reports = Reports(c.language, c.source);
        // The row is const, so its list is copied before sorting. Both sides are sorted because
        // the parser's order is not what this test is about.
        Expected expected = c.reports;
        std::sort(reports.begin(), reports.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(reports, expected);
    }
}

TEST(SourceParser, FindWholeWord)
{
    // Positions count from 1, so 1 is a match at the very start and 0 means that no whole word was
    // found.
    EXPECT_EQ(clsCodeScan::FindWholeWord("class A", "class", 1), 1);
    // Letters directly in front of the word rule the match out.
    EXPECT_EQ(clsCodeScan::FindWholeWord("myclass A", "class", 1), 0);
    // A word that ends the text answers -1 instead of its position, so callers can tell it from a
    // word with something behind it.
    EXPECT_EQ(clsCodeScan::FindWholeWord("x class", "class", 1), -1);
    EXPECT_EQ(clsCodeScan::FindWholeWord("x class", "", 1), 0);
    // Only the first occurrence is looked at.
    EXPECT_EQ(clsCodeScan::FindWholeWord("subclass class A", "class", 1), 0);
}

TEST(SourceParser, NormalizeLine)
{
    // Tabs count as blanks, each run shrinks to one blank and the leading run goes. The trailing
    // run shrinks too but does not vanish, hence the blank behind the semicolon.
    std::string line = " \t int\t\t a  =  1;  ";
    clsCodeScan::NormalizeLine(line);
    EXPECT_EQ(line, "int a = 1; ");
}

// Runs only the stripping step, without the structure scan. The language is set first because the
// comment marks depend on it: an apostrophe starts a comment in Basic but a literal in C.
std::vector<std::string> StrippedLines(long language, const std::vector<std::string>& raw)
{
    clsCodeScan parser;
    parser.SetLanguage(language);
    for (const std::string& line : raw)
        parser.AddRawLine(line);
    parser.StripLiteralsAndComments();
    return parser.Lines();
}

TEST(SourceParser, LiteralsAndComments)
{
    using Lines = std::vector<std::string>;
    // A line that lies wholly inside a comment comes back empty instead of being dropped, so the
    // lines behind it keep their numbers.
    EXPECT_EQ(StrippedLines(LANGUAGE_C, {"int a; /* open", "inside \"x\"", "*/ int b = \"s\";"}),
              (Lines{"int a; ", "", " int b = \"s\";"}));
    // The // stands inside a comment that is already open, so it has no effect and the comment
    // runs on to the third line.
    EXPECT_EQ(StrippedLines(LANGUAGE_C, {"a /* b // c", "d", "e */ f"}), (Lines{"a ", "", " f"}));
    EXPECT_EQ(StrippedLines(LANGUAGE_C, {"x /*/ y", "z */ w"}), (Lines{"x ", " w"}));
    // A quote that is never closed takes the rest of its line with it.
    EXPECT_EQ(StrippedLines(LANGUAGE_C, {"p = \"open; q"}), (Lines{"p = "}));
    EXPECT_EQ(StrippedLines(LANGUAGE_C, {"c = 'x'; // it's"}), (Lines{"c = ; "}));
    EXPECT_EQ(StrippedLines(LANGUAGE_C, {"s = \"a\\\"b\";"}), (Lines{"s = b"}));
    // The literal goes first, so the apostrophe inside it starts no comment. The blanks on both
    // sides of the literal remain, which leaves two at the end.
    EXPECT_EQ(StrippedLines(LANGUAGE_BASIC, {"x = \"it's\" ' note"}), (Lines{"x =  "}));
}

TEST(SourceParser, LineEndsNumberLinesAlike)
{
    const std::string crlf = "int a;\r\n\r\nint b;\r\n";
    const std::string lf = "int a;\n\nint b;\n";
    const std::string cr = "int a;\r\rint b;\r";
    const Expected expected{"V Globals::a int @1 s0", "V Globals::b int @3 s0"};
    EXPECT_EQ(Reports(LANGUAGE_C, crlf), expected);
    EXPECT_EQ(Reports(LANGUAGE_C, lf), expected);
    EXPECT_EQ(Reports(LANGUAGE_C, cr), expected);
}

TEST(SourceParser, ScopeWordsAndClassLines)
{
    clsCodeScan parser;
    parser.SetLanguage(LANGUAGE_C);
    // The first line opens class A and leaves no statement of its own. The last line yields two,
    // the closing brace and the semicolon, which makes five in all.
    for (const char* line : {"class A : public B {", "public:", "int public_x;", "class C", "};"})
        parser.AddRawLine(line);
    parser.StripLiteralsAndComments();
    ASSERT_TRUE(parser.ScanStructure());
    const auto& statements = parser.Statements();
    // Stops here on a wrong count, since the checks below index the statements directly.
    ASSERT_EQ(statements.size(), 5u);
    EXPECT_EQ(statements[0].text, "public:");
    // The label itself already carries the scope it sets.
    EXPECT_EQ(statements[0].scopeCode, PUBLIC_SCOPE);
    // The name begins with "public" but is no label, so the statement stays whole and merely
    // inherits the scope.
    EXPECT_EQ(statements[1].text, "int public_x;");
    EXPECT_EQ(statements[1].scopeCode, PUBLIC_SCOPE);
    EXPECT_EQ(statements[1].className, "A");
    // "class C" names its class with the last character of the line: nothing is pushed.
    EXPECT_EQ(statements[2].text, "class C");
    EXPECT_EQ(statements[2].className, "A");
    // The closing brace still belongs to A. The class is left only after it, so the semicolon that
    // follows has no class.
    EXPECT_EQ(statements[3].scopeCode, ClassEndCode);
    EXPECT_EQ(statements[3].className, "A");
    EXPECT_EQ(statements[4].text, ";");
    EXPECT_EQ(statements[4].className, "");
}

// Opens the classes C0, C1 and so on without closing one, so all of them are still on the stack
// when m_deep is read. The blank before each brace matters: a brace glued to the name would become
// part of it.
std::string NestedClasses(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "class C" + std::to_string(i) + " {\n";
    text += "int m_deep;\n";
    return text;
}

TEST(SourceParser, ClassStackHoldsAtMost1024Classes)
{
    auto context = std::make_shared<ProjectContext>();
    clsOneFile file(context);
    clsCodeScan parser;
    EXPECT_TRUE(parser.ParseText(file, LANGUAGE_C, NestedClasses(1024)));
    // Numbering starts at 0, so C1023 is the innermost of the 1024 classes.
    EXPECT_TRUE(file.GetClass("C1023"));

    // One class more makes the parse fail. The fresh file shows that a refused text stores
    // nothing, not even the classes that still fitted. The parser is the one used above, so it
    // must also cope with a second text.
    clsOneFile deeper(context);
    EXPECT_FALSE(parser.ParseText(deeper, LANGUAGE_C, NestedClasses(1025)));
    EXPECT_EQ(deeper.Count(), 0);
}

// Stands in for an open editor. Lines are numbered from 1, a number outside the text throws
// through at, and each read is counted.
class FakeEditor : public EditorLines {
public:
    std::vector<std::string> lines;
    int reads = 0;
    std::int32_t LineCount() override { return static_cast<std::int32_t>(lines.size()); }
    std::string Line(std::int32_t n) override
    {
        ++reads;
        return lines.at(static_cast<size_t>(n - 1));
    }
};

TEST(SourceParser, EditorLinesWithLineFeedsNumberOn)
{
    auto context = std::make_shared<ProjectContext>();
    clsOneFile file(context);
    FakeEditor editor;
    editor.lines = {"int a;\nint b;", "int c;"};
    clsCodeScan parser;
    EXPECT_TRUE(parser.ParseEmbeededFile(file, LANGUAGE_C, editor));
    // Two reads for two editor lines: each is fetched once, however many source lines it holds.
    EXPECT_EQ(editor.reads, 2);
    auto globals = file.GetClass("Globals");
    // Stops before the pointer is used if no global member was stored.
    ASSERT_TRUE(globals);
    EXPECT_EQ(globals->var("a")->Line, 1);
    EXPECT_EQ(globals->var("b")->Line, 2);
    EXPECT_EQ(globals->var("c")->Line, 3);
}

TEST(SourceParser, MissingFileIsAFailure)
{
    auto context = std::make_shared<ProjectContext>();
    clsOneFile file(context);
    // Names a file that is not in the data folder. The parse must answer false, so that a missing
    // file differs from an empty one.
    file.SetFileName(DataPath("no-such-file.cpp"));
    clsCodeScan parser;
    EXPECT_FALSE(parser.ParseFile(file, LANGUAGE_C));
}

TEST(SourceParser, GoldenParseOfAHeaderAndSourcePair)
{
    auto context = std::make_shared<ProjectContext>();
    // Set before any file is named, because the names below are bare and are found through the
    // project folder.
    context->SetProjectFolder(DataPath(""));
    std::ostringstream out;
    // The first entry spells out std::pair so that the type of the list can be deduced; the second
    // is converted to it. The header comes first, and both dumps go into one stream in that order,
    // as the golden text expects.
    for (auto [name, kind] : {std::pair{"shapes.h", FILETYPE_DEFINITION}, {"shapes.cpp", FILETYPE_IMPLEMENTATION}}) {
        clsOneFile file(context);
        file.SetFileName(name);
        file.FileType = kind;
        // Reads and parses the file, so the name and the kind are set before it.
        file.UpdateFile();
        DumpFile(out, file);
    }
    EXPECT_EQ(out.str(), ReadBytes(DataPath("shapes.txt")));
}

} // namespace
} // namespace codescan::test
