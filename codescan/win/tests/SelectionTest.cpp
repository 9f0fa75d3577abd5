// What the class tree answers about the selected node, in each view style,
// after nodes are selected by message.
#include "ClassTreeFixture.h"

namespace codescan::win::testing {
namespace {

// Selects nodes in the two tree views and checks the kind, text, class and file that the class
// tree then answers. Which view is asked depends on the view style, so a selection counts only
// while its view's style is set. Each test starts with CShape expanded, so that its member nodes
// exist, and with nothing selected in the class view.
class SelectionTest : public ClassTreeFixture {
protected:
    void SetUp() override
    {
        ClassTreeFixture::SetUp();
        shape_ = ExpandedClassNode("CShape");
        SelectNode(ClassView(), nullptr);
    }

    // Turns a missing class into a text, so that the rows below can compare plain strings.
    std::string SelectedClassName()
    {
        const auto cls = Tree().GetSelectedClass();
        return cls ? cls->Name : "(Nothing)";
    }

    HTREEITEM shape_ = nullptr;
};

TEST_F(SelectionTest, ClassViewSelectionsAnswerTheirKindTextAndClass)
{
    EXPECT_EQ(Tree().WhatIsSelected(), ST_UNKNOWN);
    EXPECT_EQ(Tree().GetSelectedText(), "");
    EXPECT_EQ(SelectedClassName(), "(Nothing)");

    struct Row {
        HTREEITEM node;
        SelectedItemType what;
        std::string text;
        std::string className;
    };
    // A method answers its key spelling, DRAW(INTCOLOR), and not its label Draw. A variable's name
    // is the same in both.
    const Row rows[] = {
        {ProjectNode(), ST_PROJECT, "sample", "(Nothing)"},
        {shape_, ST_CLASS, "CShape", "CShape"},
        {ChildNamed(ClassView(), shape_, "Draw"), ST_METHOD, "DRAW(INTCOLOR)", "CShape"},
        {ChildNamed(ClassView(), shape_, "m_id"), ST_VAR, "m_id", "CShape"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ASSERT_TRUE(row.node);
        SelectNode(ClassView(), row.node);
        EXPECT_EQ(Tree().WhatIsSelected(), row.what);
        EXPECT_EQ(Tree().GetSelectedText(), row.text);
        EXPECT_EQ(SelectedClassName(), row.className);
        EXPECT_EQ(Tree().GetSelectedFile(), nullptr);
    }

    // The class comes from the implementation files first.
    SelectNode(ClassView(), shape_);
    // CShape is in the header too, so this compares the object itself and not the name.
    EXPECT_EQ(Tree().GetSelectedClass(), core_->files().item(2)->GetClass("CShape"));
}

TEST_F(SelectionTest, FileViewSelectionsAnswerFiles)
{
    Tree().SetViewStyle(prvFiles);
    // Reads the window's own style bit; IsWindowVisible would also depend on the parent windows
    // being shown.
    EXPECT_EQ(GetWindowLongW(FileView(), GWL_STYLE) & WS_VISIBLE, WS_VISIBLE);
    EXPECT_EQ(GetWindowLongW(ClassView(), GWL_STYLE) & WS_VISIBLE, 0);

    HTREEITEM project = FirstRootNode(FileView());
    HTREEITEM definitions = ChildNamed(FileView(), project, "Definition");
    HTREEITEM header = ChildNodes(FileView(), definitions).front();

    SelectNode(FileView(), header);
    EXPECT_EQ(Tree().WhatIsSelected(), ST_FILE);
    EXPECT_EQ(Tree().GetSelectedText(), "geometry.h");
    EXPECT_EQ(Tree().GetSelectedFile(), core_->files().item(1));
    EXPECT_EQ(Tree().GetSelectedClass(), nullptr);

    // The project and group nodes also answer ST_FILE, so only the null file tells them from a
    // real one.
    for (HTREEITEM notAFile : {project, definitions}) {
        SelectNode(FileView(), notAFile);
        EXPECT_EQ(Tree().WhatIsSelected(), ST_FILE);
        EXPECT_EQ(Tree().GetSelectedFile(), nullptr);
    }
    // The loop ended on the group node, so its label is the selected text.
    EXPECT_EQ(Tree().GetSelectedText(), "Definition");
}

TEST_F(SelectionTest, AnUnknownViewStyleIsKeptAndAnswersNothing)
{
    // A class is selected first, so the empty answers below come from the style and not from a
    // missing selection.
    SelectNode(ClassView(), shape_);
    Tree().SetViewStyle(2);
    EXPECT_EQ(Tree().ViewStyle(), 2);
    // With a style that is neither view's, the class view is the one that stays visible.
    EXPECT_EQ(GetWindowLongW(ClassView(), GWL_STYLE) & WS_VISIBLE, WS_VISIBLE);
    EXPECT_EQ(GetWindowLongW(FileView(), GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_EQ(Tree().WhatIsSelected(), ST_UNKNOWN);
    EXPECT_EQ(Tree().GetSelectedText(), "");
    EXPECT_EQ(Tree().GetSelectedClass(), nullptr);
    EXPECT_EQ(Tree().GetSelectedFile(), nullptr);
}

} // namespace
} // namespace codescan::win::testing
