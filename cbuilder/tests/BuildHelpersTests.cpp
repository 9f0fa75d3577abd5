// Choosing the back-end and regenerating the makefile.
#include "CBorland.h"
#include "clsCLCompiler.h"
#include "clsGCCCompiler.h"
#include "clsMingwCompiler.h"
#include "mdlBuild.h"

#include "NativeLibrary.h"

namespace cbuilder::testing {
namespace {

using BuildHelpersTest = NativeLibraryTest;

// Checks how the compiler option picks a back-end object, and how MakeMakefile runs that back-end
// and enters its makefile in the project. The option is looked up at each call, so
// SetCompilerOption has to come before the call it should affect. The fixture opens no project by
// itself; each test does so first.
TEST_F(BuildHelpersTest, TheCompilerOptionNamesTheBackEnd)
{
    OpenProject();
    SetCompilerOption("GNU");
    EXPECT_TRUE(dynamic_cast<clsGCCCompiler*>(GetActiveCompiler(library_).get()));
    SetCompilerOption("MINGW");
    EXPECT_TRUE(dynamic_cast<clsMingwCompiler*>(GetActiveCompiler(library_).get()));
    SetCompilerOption("BORLAND");
    EXPECT_TRUE(dynamic_cast<CBorland*>(GetActiveCompiler(library_).get()));
    SetCompilerOption("CL");
    EXPECT_TRUE(dynamic_cast<clsCLCompiler*>(GetActiveCompiler(library_).get()));
    EXPECT_TRUE(messages_->shown.empty());
    // GCC is chosen by "GNU", so "gcc" is as unknown as an empty value. Each falls back to the
    // Microsoft back-end with one message, which makes two.
    for (const char* value : {"gcc", ""}) {
        SetCompilerOption(value);
        EXPECT_TRUE(dynamic_cast<clsCLCompiler*>(GetActiveCompiler(library_).get()));
    }
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>(2, "Default compiler is not set; switching to default (MSVC) compiler!"));
    // Every call makes a new back-end.
    EXPECT_NE(GetActiveCompiler(library_), GetActiveCompiler(library_));
}

TEST_F(BuildHelpersTest, MakeMakefileListsTheMakefileOnce)
{
    OpenProject().AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    InstallAllTemplates();
    SetCompilerOption("GNU");
    // The answer is the project's name with .mak, while the file written is GNUMakefile.
    EXPECT_EQ(MakeMakefile(library_), "demo.mak");
    EXPECT_EQ(MakeMakefile(library_), "demo.mak");
    EXPECT_TRUE(Exists(Path("GNUMakefile")));
    ASSERT_TRUE(project_->FindFile(Path("GNUMakefile")));
    EXPECT_EQ(project_->FindFile(Path("GNUMakefile"))->FileType(), FILETYPE_NOPARSE);
    // main.cpp and the makefile; the second run must find the entry and not add another.
    EXPECT_EQ(project_->Count(), 2);
    EXPECT_EQ(documents_->statusTexts,
              (std::vector<std::string>{"Updating makefile....|16", "Makefile updated|0", "Updating makefile....|16",
                                        "Makefile updated|0"}));
}

TEST_F(BuildHelpersTest, MakeMakefileAnswersNothingWhenNoMakefileWasWritten)
{
    // No templates are installed here, so the back-end has nothing to build a makefile from.
    OpenProject();
    SetCompilerOption("MINGW");
    EXPECT_EQ(MakeMakefile(library_), "");
    EXPECT_EQ(project_->Count(), 0);
    // The closing status text is shown even then, so the "Updating" text does not stay.
    EXPECT_EQ(documents_->statusTexts.back(), "Makefile updated|0");
}

} // namespace
} // namespace cbuilder::testing
