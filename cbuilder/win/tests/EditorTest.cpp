// The builder's editor helpers with the real Hilitor control as the editor
// of a code window: a marked area replaced in an open, modified window, the
// selection replaced, and the editor handed out for a file.
#include "UtilsEditor.h"
#include "UtilsMarkedAreas.h"

#include "HostedEditor.h"

#include "Bstr.h"
#include "NamedDispatch.h"
#include "Programs.h"

namespace cbuilder::win::testing {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

// A code window of the IDE as the builder calls it: Visible, tBox (the
// editor control) and SaveFile, which saves the editor's text.
class StandInCodeWindow : public velkast::testing::NamedDispatch {
public:
    // The order of the names fixes the index InvokeMember gets: 0 is Visible, 1 tBox, 2 SaveFile.
    // The editor is held without a reference of its own, so it must outlive the window.
    StandInCodeWindow(IDispatch* editor, bool visible)
        : NamedDispatch({L"Visible", L"tBox", L"SaveFile"}), editor_(editor), visible_(visible)
    {
    }
    int saves = 0;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS&, VARIANT* result) override
    {
        if (index == 2) {
            ++saves;
            DispatchDriver editor(editor_);
            return editor.Call(L"Save");
        }
        if (index == 0) {
            V_VT(result) = VT_BOOL;
            V_BOOL(result) = velkast::com::AsVariantBool(visible_);
        } else {
            // A returned interface pointer carries a reference that the caller releases, hence the
            // AddRef before it is handed out.
            editor_->AddRef();
            V_VT(result) = VT_DISPATCH;
            V_DISPATCH(result) = editor_;
        }
        return S_OK;
    }

private:
    IDispatch* editor_;
    bool visible_;
};

class EditorTest : public BuilderEditorTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        LoadProject("sample", "sample.vkp");
        WriteFile(Path("View.cpp"), "// view\r\n//[[ PreCreateWindow\r\nold\r\n//]]\r\nclass CView {};\r\n");
        OpenEditor("View.cpp");
    }
    std::wstring Line(long number) { return hosted_.Line(number); }
};

TEST_F(EditorTest, AnAreaIsReplacedInTheOpenModifiedWindow)
{
    // This change exists only in the editor, which lets the test tell a replacement in the window
    // from one in the file on disk.
    ASSERT_EQ(editor_.Call(L"SetLine", {Variant(1L), Variant(L"// view, changed by the user")}), S_OK);
    StandInCodeWindow window(editor_.Object(), true);
    documents_.openWindow = &window;
    documents_.openWindowFile = velkast::com::WideFromAnsi(Path("View.cpp"));
    std::shared_ptr<ProjectFile> view = library_.projectTree->files().FindFile(Path("View.cpp"));
    ReplaceInFile(library_, view.get(), "//[[ PreCreateWindow", "//]]", "cs.style = 1;\r\ncs.x = 2;", false);
    EXPECT_EQ(Line(1), L"// view, changed by the user");
    EXPECT_EQ(Line(3), L"cs.style = 1;");
    EXPECT_EQ(Line(4), L"cs.x = 2;");
    EXPECT_EQ(Line(5), L"//]]");
    EXPECT_EQ(window.saves, 0);
    EXPECT_EQ(ReadFile(Path("View.cpp")), "// view\r\n//[[ PreCreateWindow\r\nold\r\n//]]\r\nclass CView {};\r\n");
    EXPECT_EQ(documents_.calls.back(), L"ReleaseForm|" + documents_.openWindowFile);

    ReplaceInFile(library_, view.get(), "//[[ PreCreateWindow", "//]]", "cs.style = 3;", true);
    EXPECT_EQ(window.saves, 1);
    EXPECT_NE(ReadFile(Path("View.cpp")).find("// view, changed by the user\r\n//[[ PreCreateWindow\r\ncs.style = 3;\r\n"),
              std::string::npos);
}

TEST_F(EditorTest, TheSelectionIsReplacedOnlyWhenItDiffers)
{
    documents_.savedEditor = editor_.Object();
    std::shared_ptr<ProjectFile> view = library_.projectTree->files().FindFile(Path("View.cpp"));
    std::unique_ptr<Editor> editor = GetDoc_Saved(library_, view.get());
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor_.Call(L"SetSelection", {Variant(3L), Variant(1L), Variant(3L), Variant(4L), Variant(true)}), S_OK);
    EXPECT_EQ(editor->SelText(), "old");
    // A line end after the text doesn't count as a difference, so "old\r\n" leaves the selection
    // alone.
    EXPECT_FALSE(ReplaceTextBoxSelection("old\r\n", *editor));
    EXPECT_TRUE(ReplaceTextBoxSelection("a\tb", *editor));
    // The tab becomes four blanks whatever its column; a tab stop every four columns would have
    // given three after the "a".
    EXPECT_EQ(Line(3), L"a    b");
    EXPECT_TRUE(editor->Dirty());
}

} // namespace
} // namespace cbuilder::win::testing
