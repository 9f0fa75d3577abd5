// Member insertion and removal on a real header and source pair of a project
// in the IDE: the class tree finds the files and members, the document
// manager hands out the editors, and what it saves is read back from disk.
#include "IdeFixture.h"

#include "MemberInsertion.h"
#include "UtilsText.h"

#include "clsDocuments.h"

#include "DialogResponder.h"

#include <vector>

namespace cbuilder::win::testing {
namespace {

using velkast::documents::Documents;

const std::string shapesHeader =
    "// Shapes of the sample project.\r\n"
    "#pragma once\r\n"
    "\r\n"
    "class CShape {\r\n"
    "public:\r\n"
    "\tCShape();\r\n"
    "\tvirtual void Draw();\r\n"
    "protected:\r\n"
    "\tint Area() const;\r\n"
    "};\r\n"
    "\r\n"
    "class CCircle : public CShape {\r\n"
    "public:\r\n"
    "\tint Radius() const;\r\n"
    "};\r\n";

// Helper gives the file a global function for the Globals test, and CCircle deliberately has no
// member here, which the refusal test relies on. Draw directly before Area lets the removal tests
// check where a body ends.
const std::string shapesSource =
    "// The members of the sample project's shapes.\r\n"
    "#include \"shapes.h\"\r\n"
    "\r\n"
    "int Helper()\r\n"
    "{\r\n"
    "\treturn 3;\r\n"
    "}\r\n"
    "\r\n"
    "CShape::CShape()\r\n"
    "{\r\n"
    "}\r\n"
    "\r\n"
    "void CShape::Draw()\r\n"
    "{\r\n"
    "}\r\n"
    "\r\n"
    "int CShape::Area() const\r\n"
    "{\r\n"
    "\treturn 0;\r\n"
    "}\r\n";

// The text with one line put in before the line (counted from 1).
std::string WithLineBefore(const std::string& text, int line, const std::string& inserted)
{
    std::size_t at = 0;
    for (int passed = 1; passed < line; ++passed)
        at = text.find("\r\n", at) + 2;
    return text.substr(0, at) + inserted + "\r\n" + text.substr(at);
}

// Each test starts with a fresh pair and with CShape as read before any edit. Tests that go on
// after an edit fetch the class anew with ClassOf, because the object in shape still describes the
// old header.
class MemberInsertion : public IdeBuilderTest {
protected:
    void SetUp() override
    {
        IdeBuilderTest::SetUp();
        MakePair(shapesHeader, shapesSource);
        shape = ClassOf("CShape");
        ASSERT_TRUE(shape);
    }

    std::string Saved(const std::filesystem::path& file) const { return WithoutFinalLineEnds(FileText(file)); }

    std::unique_ptr<ClassObject> shape;
};

TEST_F(MemberInsertion, ADeclarationWithoutParenthesesGoesBeforeTheFirstFunctionOfItsScope)
{
    // The name comes without parentheses and gets an empty pair in both files. The body is
    // appended to the end of the source behind one blank line.
    EXPECT_TRUE(InsertMemberFunction(library, shape.get(), "void", "Refresh", PUBLIC_SCOPE));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(WithLineBefore(shapesHeader, 6, "\tvoid Refresh();")));
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(shapesSource + "\r\nvoid CShape::Refresh()\r\n{\r\n}\r\n"));
    EXPECT_EQ(Documents().FindDocument(header.wstring()), nullptr) << "the invisible windows are closed";
    EXPECT_EQ(Documents().FindDocument(source.wstring()), nullptr);
}

TEST_F(MemberInsertion, AFunctionWhoseKeyExistsChangesNothingAndAnswersTrue)
{
    // Draw is already declared in CShape, so the answer is true although neither file is touched.
    EXPECT_TRUE(InsertMemberFunction(library, shape.get(), "void", "Draw()", PUBLIC_SCOPE));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(shapesHeader));
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(shapesSource));
}

TEST_F(MemberInsertion, TheFirstPrivateFunctionWritesItsLabelBeforeTheClosingLine)
{
    EXPECT_TRUE(InsertMemberFunction(library, shape.get(), "int", "static Count(int a)", PRIVATE_SCOPE));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(WithLineBefore(shapesHeader, 10, "private:\r\n\tstatic int Count(int a);")));
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(shapesSource + "\r\nint CShape::Count(int a)\r\n{\r\n}\r\n"));
}

TEST_F(MemberInsertion, TheTypeOfAHandlerIsTakenFromItsDeclarationAndTheBodyDropsTheCallingConvention)
{
    // With "##" as the type, the return type is read from the declaration text itself. The body
    // passed in replaces the empty default one.
    EXPECT_TRUE(InsertMemberFunction(library, shape.get(), "##", "void __cdecl When_Button1_Click(int x)",
                                     PROTECTED_SCOPE, "{\r\n\tDraw();\r\n}"));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(WithLineBefore(shapesHeader, 9, "\tvoid __cdecl When_Button1_Click(int x);")));
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(shapesSource + "\r\nvoid CShape::When_Button1_Click(int x)\r\n{\r\n\tDraw();\r\n}\r\n"));
}

TEST_F(MemberInsertion, AGlobalFunctionGetsNoDeclarationAndNoClassQualifier)
{
    // Free functions of a source file are reached through a class object named "Globals", looked
    // up in the implementation file. The definition is written as "int Twice", without the
    // "static" of the type passed in.
    std::unique_ptr<ClassObject> globals = ClassOf("Globals", FILETYPE_IMPLEMENTATION);
    ASSERT_TRUE(globals);
    EXPECT_TRUE(InsertMemberFunction(library, globals.get(), "static int", "Twice(int v)", PUBLIC_SCOPE));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(shapesHeader));
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(shapesSource + "\r\nint Twice(int v)\r\n{\r\n}\r\n"));
}

TEST_F(MemberInsertion, AVariableOfANewScopeWritesTheLabelFirst)
{
    EXPECT_TRUE(InsertMemberVariable(library, shape.get(), PRIVATE_SCOPE, "int", "m_count"));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(WithLineBefore(shapesHeader, 10, "private:\r\n\tint m_count;")));
    // The public section exists already, so this variable gets no label and lands before the first
    // public function.
    EXPECT_TRUE(InsertMemberVariable(library, ClassOf("CShape").get(), PUBLIC_SCOPE, "long", "m_id"));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(WithLineBefore(WithLineBefore(shapesHeader, 10, "private:\r\n\tint m_count;"), 6, "\tlong m_id;")));
}

TEST_F(MemberInsertion, ARemovedFunctionIsCommentedOutToItsOwnClosingBrace)
{
    // The blanks around the name show that it is trimmed before the lookup.
    EXPECT_TRUE(RemoveFunction(library, shape.get(), " Draw "));
    std::string expectedHeader = shapesHeader;
    // The declaration's line is 23 characters long, counting the TAB and the CR LF.
    expectedHeader.erase(expectedHeader.find("\tvirtual void Draw();\r\n"), 23);
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(expectedHeader));
    std::string expectedSource = shapesSource;
    // Replacing zero characters is a plain insertion, here of the comment's opening in front of
    // the definition.
    expectedSource.replace(expectedSource.find("void CShape::Draw"), 0, "/*");
    expectedSource.replace(expectedSource.find("\r\n\r\nint CShape::Area"), 0, "*/");
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(expectedSource));
    EXPECT_FALSE(RemoveFunction(library, ClassOf("CShape").get(), "Draw")) << "its declaration is gone";

    EXPECT_TRUE(RemoveFunction(library, ClassOf("CShape").get(), "Area"));
    expectedSource.replace(expectedSource.find("int CShape::Area"), 0, "/*");
    // Area is the last function, so its brace stands just before the final CR LF, two characters
    // from the end.
    expectedSource.replace(expectedSource.size() - 2, 0, "*/");
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(expectedSource));
}

TEST_F(MemberInsertion, ARemovedBodyEndsAtItsOwnBraceOrIsLeftWithItsDeclaration)
{
    // An empty expected text marks a refusal: RemoveFunction must answer false and leave both
    // header and source as they were.
    struct Case {
        std::string what;
        std::string body;      // Draw's body, between the lines of its braces
        std::string after;     // what stands between Draw and Area
        std::string expected;  // the whole source after the removal; "" when it is left
    };
    const std::string includes = "#include \"shapes.h\"\r\n\r\n";
    const std::string area = "int CShape::Area() const\r\n{\r\n\treturn 0;\r\n}\r\n";
    const std::vector<Case> cases = {
        {"code after the body stays", "\tPaint();", "\r\nint drawn = 0;\r\n\r\n",
         includes + "/*void CShape::Draw()\r\n{\r\n\tPaint();\r\n}*/\r\n\r\nint drawn = 0;\r\n\r\n" + area},
        {"braces in literals and comments", "\tPuts(\"}\"); // }\r\n\tc = '}';", "\r\n",
         includes + "/*void CShape::Draw()\r\n{\r\n\tPuts(\"}\"); // }\r\n\tc = '}';\r\n}*/\r\n\r\n" + area},
        {"a body holding the comment's end", "\tPaint(); /* once */", "\r\n", ""},
        {"a body that does not close before the next function", "\tif (x) {", "\r\n", ""},
    };
    // Each round rewrites both files and the project, so one case's removal cannot affect the
    // next.
    for (const Case& c : cases) {
        const std::string text = includes + "void CShape::Draw()\r\n{\r\n" + c.body + "\r\n}\r\n" + c.after + area;
        MakePair(shapesHeader, text);
        EXPECT_EQ(RemoveFunction(library, ClassOf("CShape").get(), "Draw"), !c.expected.empty()) << c.what;
        std::string expectedHeader = shapesHeader;
        if (!c.expected.empty())
            expectedHeader.erase(expectedHeader.find("\tvirtual void Draw();\r\n"), 23);
        EXPECT_EQ(Saved(header), WithoutFinalLineEnds(expectedHeader)) << c.what;
        EXPECT_EQ(Saved(source), WithoutFinalLineEnds(c.expected.empty() ? text : c.expected)) << c.what;
    }
}

TEST_F(MemberInsertion, AHeaderOpenInAWindowIsEditedThereAndLeftUnsaved)
{
    // Only the header is open, so the two halves of the insertion end differently: the declaration
    // stays in the editor, while the body is saved to the source on disk.
    velkast::documents::frmDocument& window = Open(header);
    EXPECT_TRUE(InsertMemberFunction(library, shape.get(), "void", "Refresh()", PUBLIC_SCOPE));
    std::string shown = WithLineBefore(shapesHeader, 6, "\tvoid Refresh();");
    Replace(shown, "\t", "    ");
    EXPECT_EQ(WithoutFinalLineEnds(EditorText(window)), WithoutFinalLineEnds(shown)) << "the editor shows TABs as blanks";
    EXPECT_TRUE(window.Editor().Dirty());
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(shapesHeader));
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(shapesSource + "\r\nvoid CShape::Refresh()\r\n{\r\n}\r\n"));
}

TEST_F(MemberInsertion, TheClassTreesCommandsInsertWhatTheirDialogsAnswer)
{
    std::vector<std::string> captions;
    // The answer's first field says whether the dialog was confirmed. With false nothing is
    // written even though the other fields are filled, yet the caption is recorded, so three
    // captions are expected at the end.
    EXPECT_FALSE(AddFunction(library, shape.get(), [&](const std::string& caption) {
        captions.push_back(caption);
        return FunctionDialogAnswer{false, "void", "Cancelled()", PUBLIC_SCOPE};
    }));
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(shapesHeader));
    EXPECT_TRUE(AddFunction(library, shape.get(), [&](const std::string& caption) {
        captions.push_back(caption);
        return FunctionDialogAnswer{true, "void", "Refresh()", PUBLIC_SCOPE};
    }));
    EXPECT_EQ(Saved(source), WithoutFinalLineEnds(shapesSource + "\r\nvoid CShape::Refresh()\r\n{\r\n}\r\n"));
    EXPECT_TRUE(AddVariable(library, ClassOf("CShape").get(), [&](const std::string& caption) {
        captions.push_back(caption);
        return VariableDialogAnswer{true, "int", "m_count", PRIVATE_SCOPE};
    }));
    EXPECT_EQ(Saved(header),
              WithoutFinalLineEnds(WithLineBefore(WithLineBefore(shapesHeader, 10, "private:\r\n\tint m_count;"), 6,
                                                  "\tvoid Refresh();")));
    EXPECT_EQ(captions, (std::vector<std::string>{"Add function to class CShape", "Add function to class CShape",
                                                  "Add Variable to class CShape"}));
}

TEST_F(MemberInsertion, AClassWithoutImplementationFileIsRefusedWithItsMessage)
{
    // Created before the call, because the message box comes up while the insertion is running.
    velkast::testing::DialogResponder responder(L"");
    // CCircle declares Radius but the source defines none of its members, so no implementation
    // file is found for it.
    EXPECT_FALSE(InsertMemberFunction(library, ClassOf("CCircle").get(), "void", "Spin()", PUBLIC_SCOPE));
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Unable to find implementation file; can not add function!");
    EXPECT_EQ(responder.Boxes()[0].title, L"VelkCBuilder");
    EXPECT_EQ(Saved(header), WithoutFinalLineEnds(shapesHeader));
    EXPECT_EQ(Documents().FindDocument(header.wstring()), nullptr) << "the header's window is given back";
}

} // namespace
} // namespace cbuilder::win::testing
