// The native reader and writer of profile files against the table the
// system's functions pass under Wine.
#include "ProfileTable.h"

#include "NativeLibrary.h"

namespace cbuilder::testing {
namespace {

using ProfileFileTest = NativeLibraryTest;

TEST_F(ProfileFileTest, ReadsAsTheSystemDoes)
{
    RunProfileReadTable(*os_, folder_);
}

TEST_F(ProfileFileTest, WritesAsTheSystemDoes)
{
    RunProfileWriteTable(*os_, folder_);
}

} // namespace
} // namespace cbuilder::testing
