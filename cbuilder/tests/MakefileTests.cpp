// Makefile generation: the working lists, their moves, the variables and
// their indexes, and every way a generation can fail.
#include "UtilsProjectSettings.h"
#include "clsCLCompiler.h"

#include "NativeLibrary.h"

#include <filesystem>

namespace cbuilder::testing {
namespace {

class MakefileTest : public NativeLibraryTest {
protected:
    // The base class sets up first; each test then starts with demo.vkp open and no files in it.
    void SetUp() override
    {
        NativeLibraryTest::SetUp();
        OpenProject("demo.vkp");
    }
    // Generates with a template of our own in place of the Microsoft one.
    bool Generate(const std::string& templateText)
    {
        // This is the path from which clsCLCompiler reads its template, so each call replaces the
        // text of the one before.
        WriteFile(library_.builderFolder + "\\galery\\Compiler\\MS\\MSCL Makefile Script.txt", templateText);
        clsCLCompiler compiler(library_);
        return compiler.CreateMakefile();
    }
    std::string Makefile() { return ReadFile(Path("makefile.mak")); }
};

TEST_F(MakefileTest, ThePrecompiledSourceAndHeaderGoFirst)
{
    project_->AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    project_->AddStored("view.cpp", FILETYPE_IMPLEMENTATION);
    project_->AddStored("StdAfx.cpp", FILETYPE_IMPLEMENTATION);
    project_->AddStored("a.h", FILETYPE_DEFINITION);
    project_->AddStored("stdafx.h", FILETYPE_DEFINITION);
    // The precompiled source changes places with the first entry and does not push the others
    // down: main, view, StdAfx becomes StdAfx, view, main. Here cfile is the name without its
    // extension and cfileName the name with it.
    ASSERT_TRUE(Generate("{cfileLoop,<cfile:x>/<cfileName:x> }|{hfileLoop,<hfile:x> }"));
    EXPECT_EQ(Makefile(), "StdAfx/StdAfx.cpp view/view.cpp main/main.cpp |stdafx.h a.h ");
}

TEST_F(MakefileTest, AHeaderInAFolderIsNoPrecompiledHeader)
{
    project_->AddStored("a.h", FILETYPE_DEFINITION);
    project_->AddStored("inc\\stdafx.h", FILETYPE_DEFINITION);
    ASSERT_TRUE(Generate("{hfileLoop,<hfile:x> }"));
    // Only a bare stdafx.h moves to the front; with a folder before it the stored order stays.
    EXPECT_EQ(Makefile(), "a.h inc\\stdafx.h ");
}

TEST_F(MakefileTest, HeadersStoredAbsoluteAreWrittenRelative)
{
    project_->AddStored(folder_ + "Inc\\A.h", FILETYPE_DEFINITION);
    project_->AddStored("D:\\lib\\b.h", FILETYPE_DEFINITION);
    ASSERT_TRUE(Generate("{hfileLoop,<hfile:x> }"));
    // The project folder is cut off the first header, whose remaining folder comes out in lower
    // case while the file name keeps its capital. A header outside the project folder stays
    // absolute.
    EXPECT_EQ(Makefile(), "inc\\A.h D:\\lib\\b.h ");
}

TEST_F(MakefileTest, VariablesTheirIndexesAndUnknownNames)
{
    // A mark whose index holds a sign or a point is no variable: its text stays.
    project_->AddStored("a.cpp", FILETYPE_IMPLEMENTATION);
    project_->AddStored("b.cpp", FILETYPE_IMPLEMENTATION);
    project_->AddStored("Main.form", FILETYPE_FORM);
    project_->AddStored("a.DEF", FILETYPE_NOPARSE);
    project_->AddStored("sub\\B.def", FILETYPE_NOPARSE);
    project_->AddStored("notes.txt", FILETYPE_NOPARSE);
    // The bare cfg_name, cfg_name_1 and index 0 all give the first configuration here, and index 2
    // the second. The index of projtype has no effect. Of the two .def files the one stored later
    // is taken. Unknown names stay as text, with or without an index, and cause no message.
    ASSERT_TRUE(Generate("<projname>|<cfile:2>|<cfg_name>|<cfg_name_1>|<cfg_name:2>|<cfg_name:0>|<cfg_name:-3>|<ffile:1>|"
                         "<deffile>|<projtype:9>|<target:1>|<outDir:2>|<outDir:2.5>|<unknownvar:2>|<unknown>|"
                         "{configs,<tempDir:x>,}"));
    EXPECT_EQ(Makefile(), "demo|b|Win32 - Debug|Win32 - Debug|Win32 - Release|Win32 - Debug|<cfg_name:-3>|Main.form|"
                          "sub\\B.def|EXE|demo.EXE|Release|<outDir:2.5>|<unknownvar:2>|<unknown>|Debug,Release,");
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(MakefileTest, PrecompiledHeaderVariablesFollowTheActiveConfiguration)
{
    // A first generation, so that the settings file holds its configurations before single lines
    // of it are changed.
    ASSERT_TRUE(Generate("x"));
    // Makes Win32 - Release the active configuration, which is why NDEBUG appears in the flags
    // below.
    SaveINILine(library_, "Configs", "Default", "2");
    ASSERT_TRUE(Generate("<cflags_precomp>\n<precompFileName>\n<precompFileName:1>"));
    EXPECT_EQ(Makefile(), R"(/nologo /ML /W3 /GX /O1 /Og- /D "WIN32" /D "NDEBUG" /D "_WINDOWS" )"
                          R"(/Fp"$(INTDIR)\\$(PROJNAME).pch" /Yc"stdafx.h" /Fo"$(INTDIR)\\" /Fd"$(INTDIR)\\" /FD /c)"
                          "\nstdafx.cpp\nstdafx.cpp");
    SaveINILine(library_, "Win32 - Release", "CreatePrecompiledHeader", "<none>");
    SaveINILine(library_, "Win32 - Debug", "Compiler", "/c");
    // The index on precompFileName picks no configuration: it is empty along with the active
    // Release. On cflags_precomp it does, and :1 gives the /c just saved for Debug.
    ASSERT_TRUE(Generate("[<precompFileName>][<precompFileName:1>][<cflags_precomp:1>]"));
    EXPECT_EQ(Makefile(), "[][][/c]");
}

TEST_F(MakefileTest, InvalidIndexesShowEachMessageAndWriteNothing)
{
    // Leaves a makefile behind, so that the failed generation can be seen not to touch it.
    ASSERT_TRUE(Generate("old makefile"));
    project_->AddStored("a.cpp", FILETYPE_IMPLEMENTATION);
    // Four marks fail: cfile without an index and cfile:x outside a loop both count as -1, there
    // is no header 1, and there are only two configurations. The loop in the middle is valid and
    // adds no message.
    EXPECT_FALSE(Generate("<cfile>|<cfile:x>|{cfileLoop,<cfile:x>}|<hfile:1>|<cfg_name:3>"));
    EXPECT_EQ(Makefile(), "old makefile");
    const std::string tail = "\r\nMakefile not created successfully!";
    // Expansion goes on after a bad index, so all are reported in template order, and one closing
    // message follows.
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "In script file there is invalid index value for variable cfile\r\nIndex value is -1" + tail,
                  "In script file there is invalid index value for variable cfile\r\nIndex value is -1" + tail,
                  "In script file there is invalid index value for variable hfile:1\r\nIndex value is 1" + tail,
                  "In script file there is invalid index value for variable cfg_name:3\r\nIndex value is 3" + tail,
                  "Makefile not created!"}));
}

TEST_F(MakefileTest, AMissingTemplateLeavesTheConfigurations)
{
    // Built directly, because Generate would write the template that has to be missing here.
    clsCLCompiler compiler(library_);
    EXPECT_FALSE(compiler.CreateMakefile());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Missing file " + library_.builderFolder +
                                                        "\\galery\\Compiler\\MS\\MSCL Makefile Script.txt\r\n"
                                                        "Makefile can not be made!"}));
    // The configurations are saved before the template is looked for, so they remain after the
    // failure.
    EXPECT_EQ(GetINILine(library_, "Configs", "Num", ""), "2");
    EXPECT_FALSE(Exists(Path("makefile.mak")));
}

TEST_F(MakefileTest, EmptyOrDamagedTemplatesAndAnUnwritableMakefile)
{
    EXPECT_FALSE(Generate(""));
    std::string deep;
    // A hundred nested loops go beyond the engine's bounds, and the empty result counts as a
    // failure.
    for (int i = 0; i < 100; ++i)
        deep += "{configs,";
    EXPECT_FALSE(Generate(deep + std::string(100, '}')));
    // A folder of that name makes the writing fail, although the expansion itself succeeds.
    std::filesystem::create_directory(Native(Path("makefile.mak")));
    EXPECT_FALSE(Generate("fine"));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>(3, "Makefile not created!")));
}

TEST_F(MakefileTest, NamesThatMakeCannotCarryAreRefused)
{
    struct Case {
        const char* stored;
        std::int16_t type;
        const char* refused;
    };
    // The character named is the first bad one in the name: x;rm -rf.form is refused for its
    // semicolon, though a blank follows.
    const Case cases[] = {
        {"my file.cpp", FILETYPE_IMPLEMENTATION, "a blank"},
        {"cost$.cpp", FILETYPE_IMPLEMENTATION, "the character $"},
        {"a#b.h", FILETYPE_DEFINITION, "the character #"},
        {"x;rm -rf.form", FILETYPE_FORM, "the character ;"},
        {"say\"hi\".cpp", FILETYPE_IMPLEMENTATION, "the character \""},
        {"it's.def", FILETYPE_NOPARSE, "the character '"},
        {"-o.cpp", FILETYPE_IMPLEMENTATION, "the character -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Opened anew for each row, so the project holds only the name under test.
        OpenProject("demo.vkp").AddStored(c.stored, c.type);
        messages_->shown.clear();
        // The header, form and .def rows have no source file 1, yet the refusal is the only
        // message: names are checked before the template is expanded.
        EXPECT_FALSE(Generate("<cfileName:1>"));
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_NE(messages_->shown[0].text.find(std::string(" holds ") + c.refused + ", which a makefile can not carry."),
                  std::string::npos)
            << messages_->shown[0].text;
        EXPECT_FALSE(Exists(Path("makefile.mak")));
    }
    OpenProject("demo.vkp");
    // The template uses neither the output folder nor a configuration name, but both are checked.
    // Each setting is put back before the next is damaged, so every failure has one cause, and the
    // last generation shows that nothing else stood in the way.
    SaveINILine(library_, "Win32 - Debug", "OutputDir", "out dir");
    EXPECT_FALSE(Generate("x"));
    SaveINILine(library_, "Win32 - Debug", "OutputDir", "Debug");
    SaveINILine(library_, "Configs", "Config2", "Release \"quoted\"");
    EXPECT_FALSE(Generate("x"));
    SaveINILine(library_, "Configs", "Config2", "Win32 - Release");
    EXPECT_TRUE(Generate("x"));
}

TEST_F(MakefileTest, AProjectInAFolderWithABlankIsWritten)
{
    // Blanks in the project's own folder do no harm, since files are written relative to it and
    // the folder does not appear in the makefile.
    std::filesystem::create_directory(Native(Path("my folder")));
    OpenProject("my folder\\demo.vkp").AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    ASSERT_TRUE(Generate("{cfileLoop,<cfileName:x>}"));
    EXPECT_EQ(ReadFile(Path("my folder\\makefile.mak")), "main.cpp");
}

TEST_F(MakefileTest, TheDeveloperStudioProjectFile)
{
    InstallTemplate("Compiler/MS/MSDEV DSP Template2.txt");
    project_->AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    clsCLCompiler compiler(library_);
    // With true the compiler writes demo.DSP, named after the project, in place of makefile.mak.
    ASSERT_TRUE(compiler.CreateMakefile(true));
    const std::string dsp = ReadFile(Path("demo.DSP"));
    // The <4> is text of the template that looks like a mark; as no variable has that name, it
    // must come through unchanged.
    EXPECT_NE(dsp.find("Name=\"demo\" - Package Owner=<4>"), std::string::npos);
    EXPECT_NE(dsp.find("SOURCE=.\\main.cpp"), std::string::npos);
    EXPECT_FALSE(Exists(Path("makefile.mak")));
}

} // namespace
} // namespace cbuilder::testing
