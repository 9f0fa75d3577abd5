// The checked-in sample project through each back-end: MakeMakefile writes
// the settings file and the makefile as the golden files hold them.
#include "mdlBuild.h"

#include "NativeLibrary.h"


namespace cbuilder::testing {
namespace {

struct GoldenCase {
    const char* compiler;
    const char* makefile;
};

class GoldenTest : public NativeLibraryTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenTest, SettingsAndMakefileOfTheSampleProject)
{
    const GoldenCase& c = GetParam();
    OpenSampleProject();
    InstallAllTemplates();
    SetCompilerOption(c.compiler);
    EXPECT_EQ(MakeMakefile(library_), "sample.mak");
    const std::string golden = std::string("golden/") + c.compiler + "/";
    EXPECT_EQ(ReadFile(Path("sample.vkp.ini")), TestData(golden + "sample.vkp.ini"));
    EXPECT_EQ(ReadFile(Path(c.makefile)), TestData(golden + c.makefile));
    EXPECT_TRUE(messages_->shown.empty());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, GoldenTest,
                         ::testing::Values(GoldenCase{"CL", "makefile.mak"}, GoldenCase{"BORLAND", "BORLAND_Makefile"},
                                           GoldenCase{"GNU", "GNUMakefile"}, GoldenCase{"MINGW", "MingwMakefile"}),
                         [](const auto& info) { return std::string(info.param.compiler); });

} // namespace
} // namespace cbuilder::testing
