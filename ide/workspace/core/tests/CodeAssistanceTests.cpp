// The member list, the tip and the resolution over a project model, a code
// window and a quick-help index in memory.
#include "CodeAssistance.h"
#include "MemoryAssistSources.h"
#include "TipLayout.h"

#include <gtest/gtest.h>

namespace velkast::workspace {
namespace {

using testing::MemoryClass;
using testing::MemoryFile;

// Runs the member list, the tip and the variable lookup against a small project held in memory.
// SetUp puts two classes into the model, a few library functions into the index and an open
// function into the window, with the caret on its last line. Type then plays the editor: it adds
// one character at a time and asks for help after each, so the tests see the state that real
// typing would leave. The assistant keeps its tip and the window its list from one character to
// the next.
class Assistance : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto shape = std::make_shared<MemoryClass>();
        shape->name = L"CShape";
        shape->functions = {{L"Draw", 7, L"()"}, {L"Area", 8, L"() const"}, {L"Move", 9, L"(int left, int top)"}};
        shape->variables = {{L"m_radius", 10, L"int"}};
        auto view = std::make_shared<MemoryClass>();
        view->name = L"CView";
        view->variables = {{L"m_pShape", 14, L"const CShape*"}};
        model.AddFile(L"c:\\p\\shapes.h", kDefinitionFile).classes = {shape, view};

        // CView is in the model twice: the header's entry has its variables, this one its
        // function. Paint's number 3 equals the line of its heading in window.lines, counted from
        // 1.
        auto paint = std::make_shared<MemoryClass>();
        paint->name = L"CView";
        paint->functions = {{L"Paint", 3, L"()"}};
        model.AddFile(L"c:\\p\\shapes.cpp", kImplementationFile).classes = {paint};

        // An index line is a name, a tab and the parameters; the list shows a blank for the tab.
        index.lines = {L"CString::Format\t(const char* fmt, ...)", L"CString::GetLength\t()",
                       L"strcpy\t(char* d, const char* s)", L"strlen\t(const char* s)"};
        window.fileName = L"c:\\p\\shapes.cpp";
        window.lines = {L"#include \"shapes.h\"", L"", L"void CView::Paint()", L"{",
                        L"    CShape* pLocal = 0;", L"    int counter = strength;", L"    CString name;", L"    "};
        // Line and column count from 1, so column 5 is just after the four blanks.
        window.line = 8;
        window.col = 5;
    }

    // The tip is asked for first, and the list only while no tip is showing. A test that wants the
    // list during a tip must call GetFunctionHelp itself.
    void Type(const std::wstring& text)
    {
        for (wchar_t c : text) {
            window.TypeAtEnd(std::wstring(1, c));
            assist.GetParameterHelp(window);
            if (!window.tipVisible)
                assist.GetFunctionHelp(window, false);
        }
    }

    testing::MemoryModel model;
    testing::MemoryIndex index;
    testing::ManualClock clock;
    testing::MemoryWindow window;
    // Declared last, so that the sources it points to are built before it and destroyed after it.
    CodeAssistance assist{{&model, &index, &clock}};
};

TEST_F(Assistance, OneLetterGivesNoListTwoGiveLocalsClassMembersAndIndexEntries)
{
    Type(L"s");
    EXPECT_FALSE(window.listVisible);
    Type(L"t");
    ASSERT_TRUE(window.listVisible);
    // Local words and index entries are sorted together: "strength", from the line that sets
    // counter, comes between two functions of the index.
    EXPECT_EQ(window.list.rows, (std::vector<std::wstring>{L"strcpy (char* d, const char* s)", L"strength",
                                                           L"strlen (const char* s)"}));
    EXPECT_EQ(window.list.selected, 0);
}

TEST_F(Assistance, AnOperatorAfterAnObjectListsAllMembersOfItsClass)
{
    struct Case { std::wstring typed; std::vector<std::wstring> rows; } cases[] = {
        // Declared with a star in the function.
        {L"pLocal->", {L"CShape::Area () const", L"CShape::Draw ()", L"CShape::Move (int left, int top)",
                       L"int CShape::m_radius"}},
        // A member whose type is const, a class and a star.
        {L"m_pShape->Mo", {L"CShape::Move (int left, int top)"}},
        {L"CShape::", {L"CShape::Area () const", L"CShape::Draw ()", L"CShape::Move (int left, int top)",
                       L"int CShape::m_radius"}},
        // A class only the index knows.
        {L"name.", {L"CString::Format (const char* fmt, ...)", L"CString::GetLength ()"}},
        {L"unknown->", {}},
    };
    for (const Case& c : cases) {
        // Type appends to the last line, so without this each case would follow the text of the
        // one before.
        window.lines.back() = L"    ";
        window.list.Clear();
        Type(c.typed);
        EXPECT_EQ(window.list.rows, c.rows) << c.typed;
        EXPECT_EQ(window.listVisible, !c.rows.empty()) << c.typed;
    }
}

TEST_F(Assistance, TheSelectedRowStaysWhileItsTextStaysAtItsPlace)
{
    Type(L"pLocal->");
    assist.GoLineDown(window);
    assist.GoLineDown(window);
    EXPECT_EQ(window.list.selected, 2);
    assist.GetFunctionHelp(window, false);
    EXPECT_EQ(window.list.selected, 2);
    Type(L"Mo");
    // Row 2 held "CShape::Move". With "Mo" typed it is the only row, at place 0, so the selection
    // goes back to the top, and both ends of the list are that row.
    EXPECT_EQ(window.list.selected, 0);
    // The ends of the list.
    assist.GoLineUp(window);
    EXPECT_EQ(window.list.selected, 0);
    assist.GoLineDown(window);
    EXPECT_EQ(window.list.selected, 0);
}

TEST_F(Assistance, InsertingPutsTheMemberNameOnlyAndKeepsTheList)
{
    Type(L"pLocal->Mo");
    assist.GetFunctionHelp(window, true);
    EXPECT_EQ(window.lines.back(), L"    pLocal->Move");
    // Four blanks, "pLocal->" and "Move" make 16 characters; the caret stands after them.
    EXPECT_EQ(window.col, 17);
    EXPECT_TRUE(window.listVisible);
    EXPECT_EQ(window.list.rows.size(), 1u);
}

TEST_F(Assistance, ReplacedCaretLineTable)
{
    // The entry loses its type, class and parameters, and its name replaces the typed part
    // whatever its case. The column moves by the difference in length: in the first row 6 - 2 + 4
    // = 8. Text after the caret stays.
    struct Case { std::wstring line; long col; std::wstring search, entry, text; long newCol; } cases[] = {
        {L"p->Mo", 6, L"Mo", L"CShape::Move (int left, int top)", L"p->Move", 8},
        {L"p->mo + 1", 6, L"mo", L"CShape::Move (int left, int top)", L"p->Move + 1", 8},
        {L"x = st", 7, L"st", L"strlen (const char* s)", L"x = strlen", 11},
        {L"x = p->m_", 10, L"m_", L"int CShape::m_radius", L"x = p->m_radius", 16},
        {L"p->", 4, L"", L"CShape::Draw ()", L"p->Draw", 8},
        {L"cou", 4, L"cou", L"counter", L"counter", 8},
    };
    for (const Case& c : cases) {
        const std::optional<ReplacedLine> replaced = assist.ReplacedCaretLine(c.line, c.col, c.search, c.entry);
        ASSERT_TRUE(replaced) << c.line;
        EXPECT_EQ(replaced->text, c.text) << c.line;
        EXPECT_EQ(replaced->Col, c.newCol) << c.line;
    }
    // The typed text is no longer on the line: nothing is inserted.
    EXPECT_FALSE(assist.ReplacedCaretLine(L"p->", 4, L"Mo", L"CShape::Move ()"));
}

TEST_F(Assistance, TheTipOpensWithTheFirstParameterMovesOnCommasAndClosesWithTheCall)
{
    Type(L"pLocal->Move(");
    EXPECT_TRUE(window.tipVisible);
    EXPECT_FALSE(window.listVisible);
    // For a project class the tip has a blank before the parameters; a tip from the index keeps
    // the tab.
    EXPECT_EQ(assist.m_Tip.sTip, L"CShape::Move (int left, int top)");
    EXPECT_EQ(assist.m_Tip.nParam, 1);
    EXPECT_EQ(window.tipDrawings.back(), 8);
    Type(L"1,");
    EXPECT_EQ(assist.m_Tip.nParam, 2);
    // The comma inside the literal does not move the tip on, neither while the literal is open nor
    // once it is closed.
    Type(L"\"a,b\"");
    EXPECT_EQ(assist.m_Tip.nParam, 2);
    Type(L")");
    EXPECT_FALSE(window.tipVisible);
    EXPECT_EQ(assist.m_Tip.sFunc, L"");
}

TEST_F(Assistance, AStringLiteralHidesTheListAndKeepsTheTip)
{
    Type(L"strlen(");
    ASSERT_TRUE(window.tipVisible);
    EXPECT_EQ(assist.m_Tip.sTip, L"strlen\t(const char* s)");
    const size_t drawings = window.tipDrawings.size();
    Type(L"\"st");
    EXPECT_TRUE(window.tipVisible);
    EXPECT_EQ(window.tipDrawings.size(), drawings);
    // Type asks for no list while the tip is showing, so the list is requested directly. Outside a
    // literal, "st" would match entries of the index.
    assist.GetFunctionHelp(window, false);
    EXPECT_FALSE(window.listVisible);
}

TEST_F(Assistance, NoIndexGivesNeitherListNorTipEvenForProjectClasses)
{
    // CShape and pLocal can be found without the index, yet an index that is not ready turns off
    // both kinds of help.
    index.ready = false;
    Type(L"pLocal->Move(");
    EXPECT_FALSE(window.listVisible);
    EXPECT_FALSE(window.tipVisible);
}

TEST_F(Assistance, FindVarInClassReadsMembersDeclarationsAndTheCurrentFunction)
{
    window.lines.back() = L"    x";
    EXPECT_EQ(assist.FindVarInClass(window, L"m_pShape"), L"CShape");
    EXPECT_EQ(assist.FindVarInClass(window, L"pLocal"), L"CShape");
    EXPECT_EQ(assist.FindVarInClass(window, L"counter"), L"int");
    EXPECT_EQ(assist.FindVarInClass(window, L"nothing"), L"");
    // The scan gives up once its budget is spent.
    clock.step = 0.2;
    // The same lookup succeeded above, so an empty result can also mean that time ran out, not
    // only that there is no declaration.
    EXPECT_EQ(assist.FindVarInClass(window, L"pLocal"), L"");
}

TEST_F(Assistance, AnOutdatedModelIsParsedAgainOnceUntilTheTextChanges)
{
    window.lines[2] = L"void CView::Repaint()";
    window.synchronized = false;
    // Gives the model the function's new name, as parsing the changed heading would.
    model.reparse = [](MemoryFile& file) { file.classes[0]->functions[0].Name = L"Repaint"; };
    EXPECT_EQ(assist.FindVarInClass(window, L"pLocal"), L"CShape");
    EXPECT_EQ(model.reparses, 1);
    EXPECT_TRUE(window.synchronized);
    // The lines change while synchronized stays true, so no second parse follows, and the local is
    // still found under a heading the model does not know.
    window.lines[2] = L"void CView::Other()";
    EXPECT_EQ(assist.FindVarInClass(window, L"pLocal"), L"CShape");
    EXPECT_EQ(model.reparses, 1);
}

TEST_F(Assistance, LocalNamesComeFromEarlierLinesAfterASeparator)
{
    window.lines = {L"", L"", L"void CView::Paint()", L"{", L"    pt = x; ptr p;", L"    s = \"pt\" + ptext;",
                    L"    a = p;", L"    p"};
    // Typed straight into the window, so that no other help fills the list before the direct call.
    // The search text is in capitals to show that case does not matter.
    window.TypeAtEnd(L"t");
    assist.FillHelp_WithLocal(window, L"PT");
    // "pt" at the start of a trimmed line is passed over; the literal does
    // not shift the word taken.
    EXPECT_EQ(window.list.rows, (std::vector<std::wstring>{L"ptext", L"ptr"}));
}

}
}
