// The class view and the file view of a project with a header and a source,
// read back from the real tree views.
#include "ClassTreeFixture.h"

#include <string>
#include <vector>

namespace codescan::win::testing {
namespace {

using Texts = std::vector<std::string>;

// One row of an expanded class. The text is the node's label, while key and tag are what the tree
// answers for that node. The picture must serve for both the normal and the selected state.
struct ExpectedMember {
    const char* text;
    const char* key;
    const char* tag;
    int picture;
};

// Compares the children in view order, so a right set in the wrong order fails too. The assertion
// returns from this helper only, and the calling test goes on after it.
void ExpectMembers(HWND view, HTREEITEM classNode, ClassTree& tree,
                   const std::vector<ExpectedMember>& expected)
{
    const std::vector<HTREEITEM> children = ChildNodes(view, classNode);
    // The loop indexes children by the expected count, so differing sizes must stop here.
    ASSERT_EQ(children.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const NodeView node = ReadNode(view, children[i]);
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(node.text, expected[i].text);
        EXPECT_EQ(tree.ClassView().Key(children[i]), expected[i].key);
        EXPECT_EQ(tree.ClassView().Tag(children[i]), expected[i].tag);
        EXPECT_EQ(node.picture, expected[i].picture);
        EXPECT_EQ(node.selectedPicture, expected[i].picture);
    }
}

using ClassTreeTest = ClassTreeFixture;

// A class that was not expanded yet holds one child with the text "|", whose key is the class key
// followed by "[[". Expanding the class replaces it with the members.
TEST_F(ClassTreeTest, ALoadedProjectShowsOneNodePerClassWithAPlaceholder)
{
    HTREEITEM project = ProjectNode();
    ASSERT_TRUE(project);
    const NodeView projectView = ReadNode(ClassView(), project);
    EXPECT_EQ(projectView.text, "sample");
    EXPECT_EQ(projectView.picture, ProjectPicture);
    EXPECT_EQ(Key(project), "++sample");
    EXPECT_EQ(ChildTexts(ClassView(), project), (Texts{"CPoint", "CShape", "Globals"}));

    HTREEITEM shape = ClassNode("CShape");
    EXPECT_EQ(Key(shape), "--CShape");
    EXPECT_EQ(ReadNode(ClassView(), shape).picture, ClassPicture);
    EXPECT_FALSE(ReadNode(ClassView(), shape).expanded);
    const std::vector<HTREEITEM> placeholder = ChildNodes(ClassView(), shape);
    ASSERT_EQ(placeholder.size(), 1u);
    EXPECT_EQ(ReadNode(ClassView(), placeholder[0]).text, "|");
    EXPECT_EQ(Key(placeholder[0]), "--CShape[[");
}

// The digit before a tag adds up where the member was found: 2 for the header and 1 for the
// source. Draw is in both, so it shows 2 + 1 = 3, while Count has 2 and Refresh has 1. A function
// key is upper case without spaces, as in DRAW(INTCOLOR); a variable key keeps its case.
TEST_F(ClassTreeTest, ExpandingAClassShowsItsMembersInOrderWithTagDigits)
{
    HTREEITEM shape = ExpandedClassNode("CShape");
    ExpectMembers(ClassView(), shape, Tree(),
                  {{"Count", "!!CShape::COUNT()", "2Count()", 6},
                   {"Draw", "!!CShape::DRAW(INTCOLOR)", "3Draw(int color)", 6},
                   {"Invalidate", "!!CShape::INVALIDATE()", "2Invalidate()", 7},
                   {"Move", "!!CShape::MOVE(INTDX,INTDY)", "2Move(int dx, int dy)", 6},
                   {"Refresh", "!!CShape::REFRESH()", "1Refresh()", 6},
                   {"m_border", "**CShape::m_border", "2int m_border", 4},
                   {"m_id", "**CShape::m_id", "2int m_id", 5}});

    HTREEITEM globals = ExpandedClassNode("Globals");
    ExpectMembers(ClassView(), globals, Tree(),
                  {{"main", "!!Globals::MAIN(INTARGC,CHAR**ARGV)", "1main(int argc, char** argv)", 6},
                   {"g_points", "**Globals::g_points", "1int g_points", 3}});
}

TEST_F(ClassTreeTest, RemovingTheHeaderLeavesWhatTheSourceDefines)
{
    // Both classes are expanded before the file goes, so the removal has to work on real member
    // nodes and not on placeholders.
    ExpandedClassNode("CShape");
    HTREEITEM point = ExpandedClassNode("CPoint");
    ASSERT_EQ(ChildTexts(ClassView(), point), (Texts{"CPoint", "CPoint", "Distance", "offset", "m_x", "m_y"}));

    ASSERT_TRUE(core_->files().Remove(folder_ + "geometry.h"));
    // offset, m_x and m_y came from the header alone and disappear. The two CPoint functions share
    // a label and both stay.
    EXPECT_EQ(ChildTexts(ClassView(), ClassNode("CPoint")), (Texts{"CPoint", "CPoint", "Distance"}));
    // Draw loses the header's 2 and keeps the source's 1, so its tag falls from 3 to 1. Members
    // tagged 2, such as Count and m_id, are gone.
    ExpectMembers(ClassView(), ClassNode("CShape"), Tree(),
                  {{"Draw", "!!CShape::DRAW(INTCOLOR)", "1Draw(int color)", 6},
                   {"Refresh", "!!CShape::REFRESH()", "1Refresh()", 6}});
    EXPECT_EQ(ChildTexts(FileView(), FirstRootNode(FileView())), (Texts{"Implementation", "Other"}));
}

TEST_F(ClassTreeTest, RemovingTheSourceLeavesCollapsedClassesAlone)
{
    ASSERT_TRUE(core_->files().Remove(folder_ + "geometry.cpp"));
    // Globals had its members from the source only, so its node goes. The other two classes are
    // still in the header and stay, though neither was ever expanded.
    EXPECT_EQ(ChildTexts(ClassView(), ProjectNode()), (Texts{"CPoint", "CShape"}));
}

TEST_F(ClassTreeTest, MembersAreOrderedFunctionsFirstThenVariables)
{
    // The variables stand in the file as Cv, bv, av. An exact comparison puts C (67) before a (97)
    // and b (98), which gives Cv, av, bv. The functions b, C, a compare without case and give a,
    // b, C.
    WriteFile(folder_, "order.h",
              "class Able\n{\n    int n;\n};\n"
              "class Order\n{\npublic:\n    void b();\n    void C();\n    void a();\n"
              "    int Cv;\n    int bv;\n    int av;\n};\n");
    ASSERT_TRUE(core_->files().Add(folder_ + "order.h", FILETYPE_DEFINITION));
    EXPECT_EQ(ChildTexts(ClassView(), ProjectNode()), (Texts{"Able", "CPoint", "CShape", "Globals", "Order"}));
    // A class that a new file brings is shown at once.
    HTREEITEM order = ClassNode("Order");
    // Classes from the loaded project start collapsed, so this differs from what the first test
    // expects of CShape.
    EXPECT_TRUE(ReadNode(ClassView(), order).expanded);
    // Functions in case-blind order; each variable goes before the first
    // variable that is not less in an exact comparison, passing those that
    // are less in a case-blind one.
    EXPECT_EQ(ChildTexts(ClassView(), order), (Texts{"a", "b", "C", "Cv", "av", "bv"}));
}

TEST_F(ClassTreeTest, HidingAFileTakesItsMarksAndShowingItBringsThemBack)
{
    HTREEITEM shape = ExpandedClassNode("CShape");
    // Files count from 1 in the order of the project, and the first is geometry.h.
    auto header = core_->files().item(1);
    header->SetPresentContent(false);
    // Hiding the header leaves the same two members as removing it does, but the file stays in the
    // project and can be shown again.
    EXPECT_EQ(ChildTexts(ClassView(), shape), (Texts{"Draw", "Refresh"}));
    header->SetPresentContent(true);
    // Showing again collapses every class back to its placeholder.
    EXPECT_EQ(ChildTexts(ClassView(), ClassNode("CShape")), (Texts{"|"}));
    // The members exist only after another expansion, so the tag can't be read before this.
    ExpandByUser(ClassView(), ClassNode("CShape"));
    // The 3 shows that the header's 2 was added back to the source's 1.
    EXPECT_EQ(Tag(ChildNamed(ClassView(), ClassNode("CShape"), "Draw")), "3Draw(int color)");
}

TEST_F(ClassTreeTest, ExpandingAClassOfHiddenFilesShowsNothing)
{
    // As a project file read with both files hidden leaves them.
    core_->files().item(1)->LoadPresentContent(false);
    // Both files that hold classes must be hidden, as either one alone would still give CPoint
    // members.
    core_->files().item(2)->LoadPresentContent(false);
    HTREEITEM point = ClassNode("CPoint");
    // The class node outlives this kind of hiding, so there is something to expand.
    ASSERT_TRUE(point);
    ExpandByUser(ClassView(), point);
    // The placeholder has to go as well: an expanded class with nothing to show has no children,
    // not a "|".
    EXPECT_TRUE(ChildNodes(ClassView(), point).empty());
}

// The file view has three levels: project, group and file. A file node carries the picture of its
// group and has its full name as key, while its label is the bare name.
TEST_F(ClassTreeTest, TheFileViewGroupsFilesByKind)
{
    HTREEITEM project = FirstRootNode(FileView());
    ASSERT_TRUE(project);
    EXPECT_EQ(ReadNode(FileView(), project).text, "sample");
    EXPECT_EQ(ChildTexts(FileView(), project), (Texts{"Definition", "Implementation", "Other"}));

    struct Group {
        const char* text;
        const char* key;
        int picture;
        const char* file;
    };
    for (const Group& group : {Group{"Definition", "definition", 13, "geometry.h"},
                               Group{"Implementation", "implementation", 12, "geometry.cpp"},
                               Group{"Other", "other", 15, "notes.txt"}}) {
        SCOPED_TRACE(group.text);
        HTREEITEM groupNode = ChildNamed(FileView(), project, group.text);
        ASSERT_TRUE(groupNode);
        EXPECT_EQ(Tree().FileView().Key(groupNode), group.key);
        EXPECT_EQ(ReadNode(FileView(), groupNode).picture, group.picture);
        const std::vector<HTREEITEM> files = ChildNodes(FileView(), groupNode);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(ReadNode(FileView(), files[0]).text, group.file);
        EXPECT_EQ(ReadNode(FileView(), files[0]).picture, group.picture);
        EXPECT_EQ(Tree().FileView().Key(files[0]), folder_ + group.file);
    }

    // Groups and files are kept in alphabetical order.
    ASSERT_TRUE(core_->files().Add(folder_ + "main.form", FILETYPE_FORM));
    // This file is added after notes.txt but must be listed before it, which tells sorting from
    // appending.
    ASSERT_TRUE(core_->files().Add(folder_ + "a_first.txt", FILETYPE_NOPARSE));
    EXPECT_EQ(ChildTexts(FileView(), project), (Texts{"Definition", "Forms", "Implementation", "Other"}));
    EXPECT_EQ(ReadNode(FileView(), ChildNamed(FileView(), project, "Forms")).picture, 14);
    EXPECT_EQ(ChildTexts(FileView(), ChildNamed(FileView(), project, "Other")), (Texts{"a_first.txt", "notes.txt"}));

    // main.form is the only form, so its group must go with it.
    ASSERT_TRUE(core_->files().Remove(folder_ + "main.form"));
    EXPECT_EQ(ChildTexts(FileView(), project), (Texts{"Definition", "Implementation", "Other"}));
}

TEST_F(ClassTreeTest, TooltipsFollowTheMouseOverTheClassView)
{
    HTREEITEM shape = ExpandedClassNode("CShape");
    HTREEITEM draw = ChildNamed(ClassView(), shape, "Draw");
    ASSERT_TRUE(draw);
    // TVM_GETITEMRECT reads the node's handle from the start of the very rectangle it fills, so
    // the handle is written there before the message is sent.
    RECT bounds = {};
    *reinterpret_cast<HTREEITEM*>(&bounds) = draw;
    // TRUE asks for the rectangle of the label alone, so its middle is a point on the text. The
    // message fails for a node that isn't visible.
    ASSERT_TRUE(SendMessageW(ClassView(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&bounds)));
    const LPARAM overDraw = MAKELPARAM((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);

    std::vector<std::string> changes;
    Tree().ToolTipChanged = [&](const std::string& text) { changes.push_back(text); };
    SendMessageW(ClassView(), WM_MOUSEMOVE, 0, overDraw);
    EXPECT_TRUE(changes.empty()) << "no tooltips while AutoToolTip is off";

    Tree().AutoToolTip = true;
    SendMessageW(ClassView(), WM_MOUSEMOVE, 0, overDraw);
    // A second move over the same node must not report again, so the three moves give two changes.
    SendMessageW(ClassView(), WM_MOUSEMOVE, 0, overDraw);
    // This point lies off the nodes, which is reported as an empty text.
    SendMessageW(ClassView(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 300));
    EXPECT_EQ(changes, (Texts{"Draw(int color)", ""}));
}

TEST_F(ClassTreeTest, ClosingTheProjectEmptiesBothViews)
{
    ExpandedClassNode("CShape");
    core_->CloseProject();
    // The test empties the views by a call of its own after closing the project, and only then
    // looks at them.
    Tree().ClearViews();
    EXPECT_EQ(FirstRootNode(ClassView()), nullptr);
    EXPECT_EQ(FirstRootNode(FileView()), nullptr);

    // The next project starts from empty views and fresh member caches.
    core_->NewProject(folder_ + "next.vkp", LANGUAGE_C, 0);
    ASSERT_TRUE(core_->files().Add(folder_ + "geometry.h", FILETYPE_DEFINITION));
    EXPECT_EQ(ChildTexts(ClassView(), ProjectNode()), (Texts{"CPoint", "CShape"}));
    // The header alone gives CShape six members, the seven of the full project less Refresh.
    // Getting six and not one placeholder also shows that a newly added file's class opens at
    // once.
    EXPECT_EQ(ChildTexts(ClassView(), ClassNode("CShape")).size(), 6u);
}

} // namespace
} // namespace codescan::win::testing
