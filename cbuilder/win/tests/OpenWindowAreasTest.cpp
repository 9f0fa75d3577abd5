// Marked areas of a file open in a code window of the IDE: the area is
// replaced in the window's editor, a visible window keeps its user's other
// changes and is saved only when asked, an invisible one is saved and closed.
#include "IdeFixture.h"

#include "UtilsMarkedAreas.h"
#include "UtilsText.h"

#include "clsDocuments.h"

namespace cbuilder::win::testing {
namespace {

using velkast::documents::Documents;

// Checks how replacing a marked area treats a file that is already open in a code window. The
// lines between the two markers are exchanged in the window's editor. The tests then compare the
// editor's text, the file on disk and the window's state, once for a visible window and once for
// an invisible one. The TAB before "return" matters, since the editor shows it as four blanks
// while the file keeps it.
const std::string viewSource =
    "// view\r\n"
    "//[[ PreCreateWindow\r\n"
    "old\r\n"
    "//]]\r\n"
    "int CShape::Area() const\r\n"
    "{\r\n"
    "\treturn 0;\r\n"
    "}\r\n";

class OpenWindowAreas : public IdeBuilderTest {
protected:
    void SetUp() override
    {
        IdeBuilderTest::SetUp();
        MakePair("class CShape {\r\npublic:\r\n    int Area() const;\r\n};\r\n", viewSource);
    }
    // Hides the builder's text function of the same name inside this class, so the test below
    // calls that one as cbuilder::Replace.
    void Replace(const std::string& content, bool SaveFileAfter)
    {
        ReplaceInFile(library, File(source).get(), "//[[ PreCreateWindow", "//]]", content, SaveFileAfter);
    }
};

TEST_F(OpenWindowAreas, AVisibleModifiedWindowKeepsItsChangesAndIsSavedOnlyWhenAsked)
{
    velkast::documents::frmDocument& window = Open(source);
    window.Editor().Call(L"SetLine", {1L, velkast::com::Variant(L"// view, changed by the user")});
    Replace("cs.style = 1;\r\ncs.x = 2;", false);
    const std::string expected = "// view, changed by the user\r\n//[[ PreCreateWindow\r\ncs.style = 1;\r\ncs.x = 2;\r\n"
                                 "//]]\r\nint CShape::Area() const\r\n{\r\n\treturn 0;\r\n}\r\n";
    std::string shown = expected;
    cbuilder::Replace(shown, "\t", "    ");
    EXPECT_EQ(WithoutFinalLineEnds(EditorText(window)), WithoutFinalLineEnds(shown)) << "the editor shows TABs as blanks";
    EXPECT_FALSE(window.Editor().FreezeUpdate()) << "released";
    EXPECT_EQ(FileText(source), viewSource);

    Replace("cs.style = 1;\r\ncs.x = 2;", true);
    const std::string saved = FileText(source);
    // Only the beginning is compared, as the editor may add a line end behind the last line.
    EXPECT_EQ(saved.substr(0, expected.size()), expected);
    EXPECT_FALSE(window.Editor().Dirty());
    Replace("cs.style = 1;\r\ncs.x = 2;", true);
    EXPECT_EQ(FileText(source), saved) << "the same content twice leaves the file as it was";
}

TEST_F(OpenWindowAreas, AnInvisibleWindowIsSavedAndClosed)
{
    // Passing false opens the document without showing its window.
    ASSERT_TRUE(Documents().GetDoc(source.wstring(), false));
    // No save is asked for here either, yet the invisible window is written to disk and closed.
    Replace("cs.style = 3;", false);
    EXPECT_EQ(Documents().FindDocument(source.wstring()), nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(FileText(source).rfind("// view\r\n//[[ PreCreateWindow\r\ncs.style = 3;\r\n//]]\r\n"
                                     "int CShape::Area() const\r\n{\r\n\treturn 0;\r\n}\r\n",
                                     0),
              0u);
}

} // namespace
} // namespace cbuilder::win::testing
