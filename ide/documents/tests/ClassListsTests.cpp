// The class and member lists of a code window over the sample project parsed
// by the real class tree: filled from the model and following the caret.
#include "DocumentsFixture.h"

#include "clsDocuments.h"

#include "Application.h"
#include "DialogResponder.h"

#include <algorithm>
#include <stdexcept>

using namespace velkast::documents;
using namespace velkast::documents::testing;
namespace forms = velkast::forms;

namespace {

class ClassLists : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        MakeProject();
    }
    // Loads the file into a hidden code window, which arms no focus timer: an
    // open that shows the window puts the caret on line 1 within 50 ms of
    // pumping messages, and under load that can come before the test looks,
    // so only a hidden load shows what the load itself selected.
    frmDocument& LoadHidden(const fs::path& file)
    {
        frmDocument* code = Documents().GetDoc(file.wstring(), false);
        if (!code)
            throw std::runtime_error("no code window holds the file");
        return *code;
    }
    // Opens the file and lets the window's focus timer put the caret on line 1.
    frmDocument& OpenSettled(const fs::path& file)
    {
        frmDocument& code = Open(file);
        Wait(100);
        return code;
    }
    // Moves the caret as the user would, and lets the lists follow.
    static void Caret(frmDocument& code, long line)
    {
        code.Editor().GotoLine(line);
        forms::DoEvents();
    }
    static std::wstring Selected(const forms::ComboBox& list)
    {
        return list.ListIndex() < 0 ? L"<none>" : list.List(list.ListIndex());
    }
    static std::vector<std::wstring> Entries(const forms::ComboBox& list)
    {
        std::vector<std::wstring> entries;
        for (long i = 0; i < list.ListCount(); ++i)
            entries.push_back(list.List(i));
        return entries;
    }
};

}

TEST_F(ClassLists, TheListsNameTheClassesAndTheMembersOfTheFile)
{
    // Loading selects the first class; the caret then goes to line 1.
    frmDocument& code = LoadHidden(source);
    const std::vector<std::wstring> classes = Entries(code.cmbClass);
    EXPECT_NE(std::find(classes.begin(), classes.end(), L"CShape"), classes.end());
    EXPECT_NE(std::find(classes.begin(), classes.end(), L"CCircle"), classes.end());
    EXPECT_TRUE(std::is_sorted(classes.begin(), classes.end()));
    EXPECT_EQ(code.cmbClass.ListIndex(), 0);
    EXPECT_EQ(code.cmbMember.Tag, L"+");
}

TEST_F(ClassLists, TheListsFollowTheCaret)
{
    frmDocument& code = OpenSettled(source);
    struct Case { long line; const wchar_t* cls; const wchar_t* member; };
    const Case cases[] = {
        {12, L"CShape", L"Draw"},      // on the member's line
        {14, L"CShape", L"Draw"},      // between two members: the one above
        {19, L"CShape", L"Area"},
        {24, L"CCircle", L"Draw"},     // in another class
        {28, L"CCircle", L"Radius"},
        {2, L"<none>", L"<none>"},     // above every member
        {9, L"CShape", L"~CShape"},
    };
    for (const Case& c : cases) {
        Caret(code, c.line);
        EXPECT_EQ(Selected(code.cmbClass), c.cls) << c.line;
        EXPECT_EQ(Selected(code.cmbMember), c.member) << c.line;
    }
}

TEST_F(ClassLists, ASelectionOverSeveralLinesDisablesBothLists)
{
    frmDocument& code = OpenSettled(source);
    code.Editor().SetSelection(13, 1, 15, 1, true);
    Caret(code, 15);
    code.Editor().SetSelection(13, 1, 16, 1, true);
    forms::DoEvents();
    EXPECT_FALSE(code.cmbClass.Enabled());
    EXPECT_FALSE(code.cmbMember.Enabled());
    code.Editor().SetSelection(20, 1, 20, 3, true);
    forms::DoEvents();
    EXPECT_TRUE(code.cmbClass.Enabled());
    EXPECT_TRUE(code.cmbMember.Enabled());
}

TEST_F(ClassLists, ChoosingAClassMovesTheCaretToItsFirstMember)
{
    frmDocument& code = OpenSettled(source);
    const std::vector<std::wstring> classes = Entries(code.cmbClass);
    const long circle = static_cast<long>(std::find(classes.begin(), classes.end(), L"CCircle") - classes.begin());
    code.cmbClass.SetListIndex(circle == 0 ? 1 : circle);
    code.cmbClass.SetListIndex(circle);
    Wait(150);
    EXPECT_EQ(Selected(code.cmbMember), L"Draw");
    EXPECT_EQ(code.LineNum(), 22);
}

TEST_F(ClassLists, AFileOutsideTheProjectHasEmptyLists)
{
    frmDocument& code = OpenSettled(notes);
    EXPECT_EQ(code.cmbClass.ListCount(), 0);
    Caret(code, 2);
    EXPECT_EQ(code.cmbMember.ListCount(), 0);
}

TEST_F(ClassLists, ChangedTextIsReadIntoTheModelBeforeTheListsFollowIt)
{
    frmDocument& code = OpenSettled(source);
    // A new member above Draw moves Draw down by four lines.
    code.Editor().SetSelection(11, 1, 11, 1, true);
    code.Editor().SetSelText(L"void CShape::Grow()\r\n{\r\n}\r\n\r\n");
    EXPECT_EQ(code.cmbMember.Tag, L"*");
    Caret(code, 13);
    EXPECT_EQ(Selected(code.cmbMember), L"Grow");
    Caret(code, 17);
    EXPECT_EQ(Selected(code.cmbMember), L"Draw");
    velkast::testing::DialogResponder discard(L"", IDNO);
    code.Unload();
}
