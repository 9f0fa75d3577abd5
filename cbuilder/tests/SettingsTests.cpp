// The back-ends' configurations in the project settings file.
#include "CBorland.h"
#include "UtilsProjectSettings.h"
#include "clsCLCompiler.h"
#include "clsGCCCompiler.h"
#include "clsMingwCompiler.h"

#include "NativeLibrary.h"

#include <chrono>

namespace cbuilder::testing {
namespace {

// Each test starts with demo.vkp open, so expected names such as demo.EXE and the prog id demo
// come from the project's name. Settings() returns the raw text of the settings file, which lets a
// test check key order and leftovers that the accessors would hide.
class SettingsTest : public NativeLibraryTest {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the base has to be called by hand, and before
        // a project is opened.
        NativeLibraryTest::SetUp();
        OpenProject("demo.vkp");
    }
    std::string Settings() { return ReadFile(library_.SettingsFileName()); }
};

// Nothing has been loaded yet. Defaults such as the make command arrive only with a load, and
// index 1 of an empty list answers an empty string instead of failing.
TEST_F(SettingsTest, ANewInstanceHoldsNothing)
{
    clsCLCompiler compiler(library_);
    EXPECT_EQ(compiler.TempDir, "");
    EXPECT_EQ(compiler.MakeCommand, "");
    EXPECT_FALSE(compiler.DebugStartConsole);
    EXPECT_FALSE(compiler.CreateRESOURCE);
    EXPECT_EQ(compiler.HowToCreateSTDAFX, 0);
    EXPECT_EQ(compiler.ExcludeFilesCount(), 0);
    EXPECT_EQ(compiler.ResourceIncludeCount(), 0);
    EXPECT_EQ(compiler.Excludefile(1), "");
}

TEST_F(SettingsTest, AProjectWithoutSettingsGetsTheDefaultConfigurations)
{
    clsCLCompiler compiler(library_);
    // With no settings file, this call writes both default configurations, takes the first because
    // no Default key exists, and loads it into the fields checked below.
    EXPECT_EQ(compiler.LoadDefaultConfig(), "Win32 - Debug");
    // No template is installed: the makefile step says so, the configurations stay.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Missing file " + library_.builderFolder +
                                                        "\\galery\\Compiler\\MS\\MSCL Makefile Script.txt\r\n"
                                                        "Makefile can not be made!"}));
    EXPECT_EQ(compiler.TempDir, "Debug");
    EXPECT_EQ(compiler.OutputName, "demo.EXE");
    // The path is the temporary folder and the output name joined: Debug, a backslash, demo.EXE.
    EXPECT_EQ(compiler.DebugExecName, "Debug\\demo.EXE");
    EXPECT_EQ(compiler.MakeCommand, "nmake /nologo /f makefile.mak");
    EXPECT_EQ(compiler.CreatePrecompiledHeader, "stdafx.cpp");
    EXPECT_EQ(compiler.HowToCreateSTDAFX, 1);
    EXPECT_TRUE(compiler.CreateRESOURCE);
    EXPECT_EQ(compiler.AppProgID(), "demo");
    // The trailing blank of the default compiler line does not survive the
    // profile functions, which cut blanks around values.
    EXPECT_EQ(compiler.CompilerCommandLine,
              R"(/nologo /MLd /W3 /Gm /GX /FD /c /D "WIN32" /D "_DEBUG" /D "_WINDOWS" /Zi /Od /Fo"$(INTDIR)\\" )"
              R"(/Fd"$(INTDIR)\\" /Yu"stdafx.h" /Fp"$(INTDIR)\\$(PROJNAME).pch")");
    EXPECT_EQ(compiler.GetConfigName(2), "Win32 - Release");
    // The compiler object still holds the Debug values, so the Release section has to be read
    // straight from the file.
    EXPECT_EQ(GetINILine(library_, "Win32 - Release", "DebugExecName", ""), "Release\\demo.EXE");
    // A search is enough here because the sections of the two configurations are in the file as
    // well. The order of the keys does matter.
    EXPECT_NE(Settings().find("[Configs]\r\nNum=2\r\nConfig1=Win32 - Debug\r\nConfig2=Win32 - Release\r\n"),
              std::string::npos);
}

TEST_F(SettingsTest, TheActiveConfigurationIsTheDefaultWithinTheList)
{
    // Config3 lies beyond Num=2. It is there to show which calls respect the count and which read
    // the key directly.
    WriteFile(library_.SettingsFileName(), "[Configs]\r\nNum=2\r\nConfig1=One\r\nConfig2=Two\r\nConfig3=Stale\r\n");
    clsCLCompiler compiler(library_);
    struct Case {
        const char* value;
        const char* active;
    };
    // 0 and -1 lie below the list and 3 lies above Num=2, so all three fall back to the first
    // name, even though Config3 exists. Only 2 is in range and picks Two.
    for (const Case& c : {Case{"0", "One"}, Case{"-1", "One"}, Case{"3", "One"}, Case{"2", "Two"}}) {
        SaveINILine(library_, "Configs", "Default", c.value);
        EXPECT_EQ(compiler.GetDefaultConfigName(), c.active) << "Default=" << c.value;
    }
    // The last pass of the loop left Default=2, so the answer One can only come from this call
    // having rewritten the key.
    compiler.SetDefaultConfig(1);
    EXPECT_EQ(compiler.GetDefaultConfigName(), "One");
    // GetConfigName does not look at Num: it finds Config3 past the count and answers an empty
    // string only for Config4, which has no key.
    EXPECT_EQ(compiler.GetConfigName(3), "Stale");
    EXPECT_EQ(compiler.GetConfigName(4), "");
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(SettingsTest, ASettingsFileThatNamesNoConfigurationLoadsNothing)
{
    // A list that says Num=0 is not the same as a missing file: no defaults are made, the name
    // comes back empty, and the fields keep what they held before the call.
    WriteFile(library_.SettingsFileName(), "[Configs]\r\nNum=0\r\n");
    clsCLCompiler compiler(library_);
    compiler.TempDir = "kept";
    EXPECT_EQ(compiler.LoadDefaultConfig(), "");
    EXPECT_EQ(compiler.TempDir, "kept");
}

TEST_F(SettingsTest, LoadingTakesTheValuesWhenMissingAndTheTypeInUpperCase)
{
    // The section holds only two keys, so the other values checked below are fallbacks. A flag
    // counts as set for 2 as well as 1, and a missing flag is off.
    WriteFile(library_.SettingsFileName(), "[Cfg]\r\nProjectType=dll\r\nDebugStartConsole=2\r\n");
    clsGCCCompiler compiler(library_);
    compiler.LoadConfig(library_.SettingsFileName(), "Cfg");
    EXPECT_EQ(compiler.ProjectType, "DLL");
    EXPECT_TRUE(compiler.DebugStartConsole);
    EXPECT_FALSE(compiler.DebugStartSystemDebugger);
    EXPECT_EQ(compiler.OutputName, "demo.EXE");
    EXPECT_EQ(compiler.MakeCommand, "make -f GNUMakefile");
    EXPECT_EQ(compiler.CreatePrecompiledHeader, "stdafx.cpp");
    EXPECT_EQ(compiler.HowToCreateSTDAFX, 1);
    EXPECT_TRUE(compiler.CreateRESOURCE);
    EXPECT_EQ(compiler.AppProgID(), "demo");
    // Loading a section that does not exist still resets the fields: ProjectType goes from DLL
    // back to EXE and is not carried over from the load before.
    compiler.LoadConfig(library_.SettingsFileName(), "No such section");
    EXPECT_EQ(compiler.ProjectType, "EXE");
}

TEST_F(SettingsTest, FileListsKeepStaleEntriesInTheFileButReadOnlyTheCount)
{
    // The file starts with three entries, and the saving instance never loads them. Saving one
    // entry rewrites Count and File1, while File2 and File3 stay in the text.
    WriteFile(library_.SettingsFileName(),
              "[ExcludeFiles]\r\nCount=3\r\nFile1=a.h\r\nFile2=b.h\r\nFile3=c.h\r\n");
    clsCLCompiler compiler(library_);
    compiler.SetExcludeFilesCount(1);
    compiler.SetExcludefile(1, "stdafx.h");
    // Index 2 is past the count of 1, so this is dropped. Had it been stored and saved, File2
    // would no longer read b.h.
    compiler.SetExcludefile(2, "ignored.h");
    compiler.SaveConfig(library_.SettingsFileName(), "Cfg");
    EXPECT_NE(Settings().find("[ExcludeFiles]\r\nCount=1\r\nFile1=stdafx.h\r\nFile2=b.h\r\nFile3=c.h\r\n"),
              std::string::npos);
    // A second instance makes sure the values come from the file and not from the first object's
    // memory.
    clsCLCompiler loaded(library_);
    loaded.LoadConfig(library_.SettingsFileName(), "Cfg");
    EXPECT_EQ(loaded.ExcludeFilesCount(), 1);
    EXPECT_EQ(loaded.Excludefile(0), "");
    EXPECT_EQ(loaded.Excludefile(1), "stdafx.h");
    EXPECT_EQ(loaded.Excludefile(2), "");
    // Case is ignored, but the whole name has to match, extension included.
    EXPECT_TRUE(loaded.ShouldExcludeFile("STDAFX.H"));
    EXPECT_FALSE(loaded.ShouldExcludeFile("stdafx.cpp"));
}

TEST_F(SettingsTest, ListCountsAndTheProgId)
{
    clsCLCompiler compiler(library_);
    // With a count of 2 the third entry is ignored. Shrinking to 1 then keeps a.rc and drops b.rc.
    compiler.SetResourceIncludeCount(2);
    compiler.SetResourceInclude(1, "a.rc");
    compiler.SetResourceInclude(2, "b.rc");
    compiler.SetResourceInclude(3, "ignored.rc");
    compiler.SetResourceIncludeCount(1);
    EXPECT_EQ(compiler.ResourceInclude(1), "a.rc");
    EXPECT_EQ(compiler.ResourceInclude(2), "");
    // A negative count empties the list, so index 1 answers an empty string. The count itself is
    // handed back as it was set, as the -1 below shows.
    compiler.SetResourceIncludeCount(-4);
    EXPECT_EQ(compiler.ResourceInclude(1), "");
    compiler.SetExcludeFilesCount(-1);
    EXPECT_EQ(compiler.ExcludeFilesCount(), -1);
    EXPECT_EQ(compiler.Excludefile(1), "");
    // An empty prog id means the project's name is used in its place.
    compiler.SetAppProgID("");
    EXPECT_EQ(compiler.AppProgID(), "demo");
    compiler.SetAppProgID("My.App");
    EXPECT_EQ(compiler.AppProgID(), "My.App");
}

TEST_F(SettingsTest, DamagedCountsAreCutToWhatTheFileCanHold)
{
    // Both counts far exceed the entries present. Each comes down to 5, which is the number of
    // lines in this file, and File1 is still read.
    WriteFile(library_.SettingsFileName(),
              "[ExcludeFiles]\r\nCount=2000000000\r\nFile1=a.h\r\n[IncludeResource]\r\nCount=70000\r\n");
    clsCLCompiler compiler(library_);
    // Looking up two billion keys one by one would take far longer than the limit, so the time
    // shows that the count is cut before the entries are read. The steady clock is not disturbed
    // by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    compiler.LoadConfig(library_.SettingsFileName(), "Cfg");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(compiler.ExcludeFilesCount(), 5);
    EXPECT_EQ(compiler.Excludefile(1), "a.h");
    EXPECT_EQ(compiler.ResourceIncludeCount(), 5);
}

TEST_F(SettingsTest, OneListedConfigurationGivesWayToTheDefaults)
{
    // One listed configuration is not enough: both default names replace the list, so Config1 no
    // longer says Mine. The section [Mine] itself stays in the file with its TempDir.
    WriteFile(library_.SettingsFileName(), "[MINGWConfigs]\r\nNum=1\r\nConfig1=Mine\r\n[Mine]\r\nTempDir=x\r\n");
    clsMingwCompiler compiler(library_);
    // The answer is false, yet the defaults have been written by the time it returns.
    EXPECT_FALSE(compiler.CreateMakefile());
    EXPECT_EQ(compiler.GetConfigName(1), "MINGW32-Debug");
    EXPECT_EQ(compiler.GetConfigName(2), "MINGW32-Release");
    EXPECT_EQ(GetINILine(library_, "Mine", "TempDir", ""), "x");
    // Once the C++ escapes are resolved, this value has two backslashes, while the Release value
    // below has one.
    EXPECT_EQ(GetINILine(library_, "MINGW32-Debug", "DebugExecName", ""), "Debug\\\\demo.EXE");
    EXPECT_EQ(GetINILine(library_, "MINGW32-Release", "DebugExecName", ""), "Release\\demo.EXE");
    EXPECT_EQ(GetINILine(library_, "MINGW32-Release", "MakeCommand", ""), "make -f MingwMakefile");
}

TEST_F(SettingsTest, EachBackEndListsItsDefaultsInItsOwnSection)
{
    // The unique_ptr makes a Case movable but not copyable, so the table is a plain array; a
    // vector filled from a braced list would have to copy its elements.
    struct Case {
        std::unique_ptr<CCompiler> compiler;
        const char* section;
        const char* first;
        const char* second;
        const char* makeCommand;
    };
    Case cases[] = {
        {std::make_unique<clsCLCompiler>(library_), "Configs", "Win32 - Debug", "Win32 - Release",
         "nmake /nologo /f makefile.mak"},
        {std::make_unique<CBorland>(library_), "BORLANDConfigs", "BORLANDWin32 - Debug", "BORLANDWin32 - Release",
         "make -f BORLAND_Makefile"},
        {std::make_unique<clsGCCCompiler>(library_), "GCCConfigs", "GCC Win32 - Debug", "GCC Win32 - Release",
         "make -f GNUMakefile"},
        {std::make_unique<clsMingwCompiler>(library_), "MINGWConfigs", "MINGW32-Debug", "MINGW32-Release",
         "make -f MingwMakefile"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.section);
        // Without a settings file each back-end has to write its own defaults, and nothing from
        // the previous pass can satisfy the checks. Asking for the default name is what triggers
        // the writing.
        os_->RemoveFile(library_.SettingsFileName());
        EXPECT_EQ(c.compiler->GetDefaultConfigName(), c.first);
        EXPECT_EQ(GetINILine(library_, c.section, "Config2", ""), c.second);
        // The text none is the fallback passed in. Getting it back shows that no Default key was
        // written, so the first configuration is active simply because none is chosen.
        EXPECT_EQ(GetINILine(library_, c.section, "Default", "none"), "none");
        EXPECT_EQ(GetINILine(library_, c.second, "MakeCommand", ""), c.makeCommand);
        // A section without MakeCommand builds with the back-end's own make command.
        c.compiler->LoadConfig(library_.SettingsFileName(), "No MakeCommand");
        EXPECT_EQ(c.compiler->MakeCommand, c.makeCommand);
    }
}

} // namespace
} // namespace cbuilder::testing
