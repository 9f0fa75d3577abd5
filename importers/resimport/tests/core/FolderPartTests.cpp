#include "FolderPart.h"

#include <gtest/gtest.h>

namespace velkast::resimport {
namespace {

// The export's form files go beside an absolute implementation file and
// into the output folder for a bare name.
TEST(GetFolderPart, IsThePathUpToItsLastBackslash)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\work\\dlg.cpp", "C:\\work\\"},
        {"dlg.cpp", ""},
        {"sub\\dlg.cpp", "sub\\"},
        {"C:\\work\\", "C:\\work\\"},
        {"", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(GetFolderPart(test.path), test.folder) << test.path;
}

} // namespace
} // namespace velkast::resimport
