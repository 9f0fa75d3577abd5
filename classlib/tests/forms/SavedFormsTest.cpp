// The forms under data/ are exactly what the designer's writer saves from
// their designs. VELKAST_SAVE_FORMS=1 writes them there again.
#include "DesignedForms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// VELKAST_TEST_DATA names the folder; without it the path is relative to the working directory.
std::string DataPath(const std::string& name)
{
    const char* root = std::getenv("VELKAST_TEST_DATA");
    return std::string(root ? root : "data") + "/" + name;
}

std::string ReadFile(const std::string& path)
{
    // Binary, so that line ends are compared untranslated. A file that cannot be opened reads as
    // empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the test can read the file back
    // at once.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SavedForms, TheDataFilesAreWhatTheDesignerSaves)
{
    // Being set is enough; even the value 0 turns saving on.
    const bool save = std::getenv("VELKAST_SAVE_FORMS") != nullptr;
    for (const classlib_forms::SavedForm& form : classlib_forms::SaveDesignedForms()) {
        // Checked before any writing, so a form that failed does not replace its data files.
        ASSERT_FALSE(form.text.empty()) << form.fileName << " did not load in the designer's reader";
        const std::string side(form.sideFile.begin(), form.sideFile.end());
        if (save) {
            WriteFile(DataPath(form.fileName + ".form"), form.text);
            WriteFile(DataPath(form.fileName + ".dtx"), side);
        }
        EXPECT_EQ(ReadFile(DataPath(form.fileName + ".form")), form.text) << form.fileName;
        EXPECT_EQ(ReadFile(DataPath(form.fileName + ".dtx")), side) << form.fileName;
    }
}

} // namespace
