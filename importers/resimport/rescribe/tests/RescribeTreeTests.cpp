// The C entry points of Rescribe.dll on a script on disk: the list they hand
// out, node by node, and its release (the leak checker sees what
// RemoveTree leaves).
#include "Rescribe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each test has a script file named after itself in the temporary folder, so tests of different
// names do not overwrite each other's. The destructor removes it after a failed ASSERT too, and a
// file that was never written is no error there.
class RescribeTree : public ::testing::Test {
protected:
    RescribeTree()
        : script_((std::filesystem::temp_directory_path() /
                   ("rescribe-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    ".rc"))
                      .string())
    {
    }
    ~RescribeTree() override { std::filesystem::remove(script_); }

    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before ParseRCFile opens it. Binary mode keeps \r\n as given.
    void Write(const std::string& text) { std::ofstream(script_, std::ios::binary) << text; }

    std::string script_;
};

// Copies the names into strings, so the result does not depend on the list. Controls must be
// leaves.
std::vector<std::string> ControlNames(const RescribeNode* dialog)
{
    std::vector<std::string> names;
    for (const RescribeNode* control = dialog->children; control; control = control->next) {
        EXPECT_EQ(control->children, nullptr);
        names.push_back(control->name);
    }
    return names;
}

TEST_F(RescribeTree, TheListHoldsTheDialogsAndTheirControls)
{
    Write("#define IDD_ABOUT 101\r\n"
          "IDD_ABOUT DIALOG 0, 0, 100, 40\r\n"
          "BEGIN\r\n"
          "    LTEXT \"Name\", IDC_STATIC, 1, 1, 10, 10\r\n"
          "    EDITTEXT IDC_NAME, 1, 1, 10, 10\r\n"
          "END\r\n"
          "100 DIALOG 0, 0, 100, 40\r\n"
          "BEGIN\r\n"
          "END\r\n");
    RescribeNode* tree = ParseRCFile(script_.c_str(), "unused.tmp");
    ASSERT_NE(tree, nullptr);
    EXPECT_STREQ(tree->name, "IDD_ABOUT");
    // The nodes of the top list are read as RescribeDialogNode to reach the compiled name.
    EXPECT_STREQ(reinterpret_cast<RescribeDialogNode*>(tree)->compiledName, "DLG_101");
    EXPECT_EQ(ControlNames(tree), (std::vector<std::string>{"IDC_STATIC", "IDC_NAME"}));
    const RescribeNode* second = tree->next;
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->name, "DLG_100");
    EXPECT_STREQ(reinterpret_cast<const RescribeDialogNode*>(second)->compiledName, "DLG_100");
    // A dialog with an empty block has null children.
    EXPECT_EQ(second->children, nullptr);
    EXPECT_EQ(second->next, nullptr);
    // One call with the head releases the list, so nothing may read a node or its name after it.
    RemoveTree(tree);
}

TEST_F(RescribeTree, NoDialogsGiveNoList)
{
    Write("STRINGTABLE\nBEGIN\n    1 \"text\"\nEND\n");
    // Null stands for no dialogs, a missing file and a null path alike.
    EXPECT_EQ(ParseRCFile(script_.c_str(), nullptr), nullptr);
    EXPECT_EQ(ParseRCFile((script_ + ".missing").c_str(), nullptr), nullptr);
    EXPECT_EQ(ParseRCFile(nullptr, nullptr), nullptr);
    RemoveTree(nullptr);
}

} // namespace
