// The tree of a parsed script as the import uses it, with the parser's own
// entries: the dialog cursor, the symbolic names of controls with their
// edge cases, and each tree freed through the library's entry.
#include "ResourceFiles.h"
#include "ScriptTree.h"

#include <gtest/gtest.h>

namespace velkast::resimport {
namespace {

using testing::MakeTestFolder;
using testing::WriteBytes;

int treesFreed = 0;

void CountingRemoveTree(RescribeNode* tree)
{
    ++treesFreed;
    RemoveTree(tree);
}

class ScriptTreeTest : public ::testing::Test {
protected:
    ScriptTreeTest() : folder_(MakeTestFolder("script-tree")) { treesFreed = 0; }

    // A parsed script of that text.
    void Parse(ScriptTree& tree, const std::string& text)
    {
        const std::string script = folder_ + "/script.rc";
        WriteBytes(script, text);
        tree.SetEntries(ParseRCFile, CountingRemoveTree);
        tree.Parse(script, folder_ + "/unused.tmp");
    }

    std::string folder_;
};

const char* const StaticsScript = "IDD_FIRST DIALOG 0, 0, 100, 100\n"
                                  "BEGIN\n"
                                  "    EDITTEXT IDC_NAME, 1, 1, 10, 10\n"
                                  "    LTEXT \"Name\", IDC_LABEL, 1, 1, 10, 10\n"
                                  "    LTEXT \"One\", IDC_STATIC, 1, 1, 10, 10\n"
                                  "    LTEXT \"Kind\", idc_label, 1, 1, 10, 10\n"
                                  "    LTEXT \"Two\", IDC_STATIC, 1, 1, 10, 10\n"
                                  "    LTEXT \"Other\", IDC_OTHER, 1, 1, 10, 10\n"
                                  "    LTEXT \"Another\", IDC_OTHER2, 1, 1, 10, 10\n"
                                  "    LTEXT \"Three\", IDC_STATIC, 1, 1, 10, 10\n"
                                  "END\n"
                                  "100 DIALOG 0, 0, 100, 100\n"
                                  "BEGIN\n"
                                  "    PUSHBUTTON \"OK\", IDOK, 1, 1, 10, 10\n"
                                  "END\n";

TEST_F(ScriptTreeTest, ControlsAreNamedByTheirPlaceInTheTree)
{
    ScriptTree tree;
    Parse(tree, StaticsScript);
    struct Case {
        int dialog;
        int control;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "IDC_NAME"},
        // Three controls named IDC_STATIC at 2, 4 and 7; a name repeated in
        // another case counts as the same.
        {0, 2, "IDC_STATIC"},
        {0, 4, "IDC_STATIC4"},
        {0, 7, "IDC_STATIC7"},
        {0, 3, "idc_label3"},
        {0, 6, "IDC_OTHER2"},
        // Beyond the parsed lists: the default, never with a suffix.
        {0, 8, "Ctrl_8"},
        {1, 0, "IDOK"},
        {1, 1, "Ctrl_1"},
        {2, 0, "Ctrl_0"},
        {-1, 0, "Ctrl_0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree.ControlName(c.dialog, c.control), c.name) << c.dialog << ", " << c.control;
}

TEST_F(ScriptTreeTest, TheCursorWalksTheDialogsInScriptOrder)
{
    ScriptTree tree;
    Parse(tree, StaticsScript);
    EXPECT_STREQ(tree.NextDialogName(), "IDD_FIRST");
    EXPECT_STREQ(tree.NextDialogName(), "DLG_100");
    EXPECT_EQ(tree.NextDialogName(), nullptr);
    EXPECT_EQ(tree.NextDialogName(), nullptr);
}

TEST_F(ScriptTreeTest, AScriptWithoutDialogsListsNone)
{
    ScriptTree tree;
    Parse(tree, "STRINGTABLE\nBEGIN\n    1 \"text\"\nEND\n");
    EXPECT_EQ(tree.Tree(), nullptr);
    EXPECT_EQ(tree.NextDialogName(), nullptr);
    EXPECT_EQ(tree.ControlName(0, 3), "Ctrl_3");
}

TEST_F(ScriptTreeTest, EachTreeIsFreedThroughTheLibrary)
{
    {
        ScriptTree tree;
        Parse(tree, StaticsScript);
        EXPECT_EQ(treesFreed, 0);
        // Parsed again: the first tree goes before the second parse.
        Parse(tree, "IDD_SECOND DIALOG 0, 0, 1, 1\nBEGIN\nEND\n");
        EXPECT_EQ(treesFreed, 1);
        EXPECT_STREQ(tree.NextDialogName(), "IDD_SECOND");
    }
    EXPECT_EQ(treesFreed, 2);
    {
        ScriptTree tree;
        Parse(tree, "");
    }
    EXPECT_EQ(treesFreed, 2);
}

} // namespace
} // namespace velkast::resimport
