// The views' items: a project added file by file shows and saves as the same
// project loaded from its file; a view that gets its items only when it is
// read shows what a view that had them all along shows; a view that can be
// seen has them at once.
#include "ClassTreeWindow.h"
#include "SampleProject.h"
#include "TreeReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace codescan::win::testing {
namespace {

using Lines = std::vector<std::string>;

struct TreeUnderTest {
    TreeUnderTest() : window(ClassTreeWindow::Create(nullptr, core)) {}

    HWND ClassView() const { return window->ClassViewWindow(); }
    HWND FileView() const { return window->FileViewWindow(); }

    std::shared_ptr<TreeViewCore> core = std::make_shared<TreeViewCore>();
    std::unique_ptr<ClassTreeWindow> window;
};

void DumpNode(HWND view, const TreeViewNodes& nodes, HTREEITEM node, size_t depth, Lines& lines)
{
    const NodeView read = ReadNode(view, node);
    lines.push_back(std::string(2 * depth, ' ') + read.text + " key " + nodes.Key(node) + " tag " + nodes.Tag(node) +
                    " pictures " + std::to_string(read.picture) + "/" + std::to_string(read.selectedPicture) + "/" +
                    std::to_string(read.expandedPicture) + (read.expanded ? " expanded" : ""));
    for (HTREEITEM child : ChildNodes(view, node))
        DumpNode(view, nodes, child, depth + 1, lines);
}

// Every node of a view as the view holds it, in its order, with its key and tag.
Lines Dump(HWND view, const TreeViewNodes& nodes)
{
    Lines lines;
    for (HTREEITEM root = FirstRootNode(view); root; root = NextSiblingNode(view, root))
        DumpNode(view, nodes, root, 0, lines);
    return lines;
}

Lines DumpBoth(TreeUnderTest& tree)
{
    Lines lines = Dump(tree.ClassView(), tree.window->Tree().ClassView());
    const Lines files = Dump(tree.FileView(), tree.window->Tree().FileView());
    lines.insert(lines.end(), files.begin(), files.end());
    return lines;
}

// Expands, as a user does, the project node and every class node that still
// waits with its placeholder.
void ExpandEveryClass(HWND view)
{
    ExpandByUser(view, FirstRootNode(view));
    for (HTREEITEM classNode : ChildNodes(view, FirstRootNode(view))) {
        const std::vector<HTREEITEM> children = ChildNodes(view, classNode);
        if (children.size() == 1 && ReadNode(view, children.front()).text == "|")
            ExpandByUser(view, classNode);
    }
}

std::string ReadBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The view's own count of items, asked past the subclasses, which would give
// a view its items before it answers.
LRESULT ItemsInView(HWND view)
{
    const auto procedure = reinterpret_cast<WNDPROC>(GetClassLongPtrW(view, GCLP_WNDPROC));
    return CallWindowProcW(procedure, view, TVM_GETCOUNT, 0, 0);
}

class ViewItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = CopySample(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Classes that several files share, members of one class from two
        // files, and variables whose order depends on the order they come in.
        WriteFile(folder_, "order.h",
                  "class Order\n{\npublic:\n    void b();\n    void C();\n    void a();\n"
                  "    int Cv;\n    int bv;\n    int av;\n};\n");
    }

    // A new project with the files added one by one, headers as definition files.
    void AddFiles(TreeUnderTest& tree, const std::string& projectFile)
    {
        WriteFile(folder_, "shapes.cpp",
                  "#include \"geometry.h\"\n#include \"order.h\"\n\n"
                  "void CShape::Move(int dx, int dy)\n{\n}\n\nvoid Order::a()\n{\n}\n\n"
                  "int CPoint::Scale(int factor)\n{\n    return factor;\n}\n\nint g_shapes = 0;\n");
        tree.core->NewProject(folder_ + projectFile, LANGUAGE_C, 0);
        const std::pair<const char*, std::int16_t> files[] = {{"geometry.h", FILETYPE_DEFINITION},
                                                              {"order.h", FILETYPE_DEFINITION},
                                                              {"geometry.cpp", FILETYPE_IMPLEMENTATION},
                                                              {"shapes.cpp", FILETYPE_IMPLEMENTATION},
                                                              {"notes.txt", FILETYPE_NOPARSE}};
        for (const auto& [name, kind] : files)
            ASSERT_TRUE(tree.core->files().Add(folder_ + name, kind)) << name;
    }

    std::string folder_;
};

TEST_F(ViewItemsTest, AProjectAddedFileByFileShowsAndSavesAsItsLoadedCopy)
{
    TreeUnderTest added;
    AddFiles(added, "added.vkp");
    ASSERT_TRUE(added.core->Save());
    const std::string saved = ReadBytes(folder_ + "added.vkp");

    TreeUnderTest loaded;
    ASSERT_TRUE(loaded.core->Load(folder_ + "added.vkp"));
    // Classes a file brings are shown at once; a loaded project's wait for
    // their expansion.
    ExpandEveryClass(added.ClassView());
    ExpandEveryClass(loaded.ClassView());
    const Lines shown = DumpBoth(added);
    EXPECT_GT(shown.size(), 30u);
    EXPECT_EQ(DumpBoth(loaded), shown);

    ASSERT_TRUE(loaded.core->Save());
    EXPECT_EQ(ReadBytes(folder_ + "added.vkp"), saved);
}

TEST_F(ViewItemsTest, AViewThatGetsItsItemsLateShowsWhatAViewThatHadThemShows)
{
    // Changes of every kind: files added, a source edited and parsed again,
    // a file removed, then a header's members hidden and shown again.
    const auto addEditRemove = [&](TreeUnderTest& tree) {
        AddFiles(tree, "p.vkp");
        WriteFile(folder_, "shapes.cpp", "int CPoint::Scale(int factor)\n{\n    return factor;\n}\n");
        tree.core->files().item(4)->UpdateFile();
        ASSERT_TRUE(tree.core->files().Remove(folder_ + "notes.txt"));
    };
    const auto hideAndShow = [&](TreeUnderTest& tree) {
        tree.core->files().item(1)->SetPresentContent(false);
        tree.core->files().item(1)->SetPresentContent(true);
    };

    TreeUnderTest early;
    FirstRootNode(early.ClassView());
    FirstRootNode(early.FileView());
    ASSERT_TRUE(early.window->Tree().ClassView().Realized());
    addEditRemove(early);
    const Lines afterEdits = DumpBoth(early);
    hideAndShow(early);
    const Lines afterHiding = DumpBoth(early);

    TreeUnderTest late;
    addEditRemove(late);
    EXPECT_FALSE(late.window->Tree().ClassView().Realized());
    EXPECT_EQ(ItemsInView(late.ClassView()), 0);
    EXPECT_EQ(DumpBoth(late), afterEdits);

    TreeUnderTest later;
    addEditRemove(later);
    hideAndShow(later);
    EXPECT_EQ(DumpBoth(later), afterHiding);
}

TEST_F(ViewItemsTest, AViewThatCanBeSeenHasItsItemsAtOnce)
{
    TreeUnderTest tree;
    ASSERT_TRUE(tree.core->Load(folder_ + "sample.vkp"));
    EXPECT_EQ(ItemsInView(tree.ClassView()), 0);
    ASSERT_TRUE(FirstRootNode(tree.ClassView()));
    EXPECT_GT(ItemsInView(tree.ClassView()), 0);

    // Emptied while it is shown, it keeps following the project.
    ShowWindow(tree.window->Window(), SW_SHOW);
    tree.core->CloseProject();
    tree.window->Tree().ClearViews();
    ASSERT_TRUE(tree.core->Load(folder_ + "sample.vkp"));
    EXPECT_GT(ItemsInView(tree.ClassView()), 0);

    // Emptied while nobody sees it, it waits again.
    ShowWindow(tree.window->Window(), SW_HIDE);
    tree.core->CloseProject();
    tree.window->Tree().ClearViews();
    ASSERT_TRUE(tree.core->Load(folder_ + "sample.vkp"));
    EXPECT_EQ(ItemsInView(tree.ClassView()), 0);
}

} // namespace
} // namespace codescan::win::testing
