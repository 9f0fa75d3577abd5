// The four back-ends where they differ: fixed values, project-type switches,
// build preparation and the forms of names in their makefiles.
#include "CBorland.h"
#include "OptionRemoval.h"
#include "UtilsProjectSettings.h"
#include "clsCLCompiler.h"
#include "clsGCCCompiler.h"
#include "clsMingwCompiler.h"
#include "mdlINIFile.h"

#include "NativeLibrary.h"

#include <cstdlib>
#include <filesystem>

namespace cbuilder::testing {
namespace {

// Runs the Microsoft, Borland, GCC and MinGW back-ends on an opened demo.vkp and compares the
// exact lines, files and environment variables they produce. DefaultLine has a back-end set up its
// default configurations and reads one line back, so that a project-type test can start from a
// realistic line. Steps hand their results on through the settings file, the saved options, the
// process environment and the project folder. Options and templates must therefore be written
// before the call that reads them.
class BackEndTest : public NativeLibraryTest {
protected:
    void SetUp() override
    {
        // The base class prepares the library and its folders first; the project is then opened on
        // top of them.
        NativeLibraryTest::SetUp();
        OpenProject("demo.vkp");
    }
    // The linker line of a default configuration, as the settings file keeps it.
    template <typename BackEnd>
    std::string DefaultLine(const char* configuration, const char* key)
    {
        BackEnd compiler(library_);
        // Called for its effect on the settings file, so the answer is dropped. If the
        // configuration were not there afterwards, GetINILine would return its empty default.
        compiler.GetDefaultConfigName();
        return GetINILine(library_, configuration, key, "");
    }
};

TEST_F(BackEndTest, FixedValues)
{
    clsCLCompiler cl(library_);
    CBorland borland(library_);
    clsGCCCompiler gcc(library_);
    clsMingwCompiler mingw(library_);
    const std::string galery = library_.builderFolder + "\\galery\\Compiler\\";
    struct Case {
        // A reference, so that the calls reach the derived back-end; the four objects above must
        // outlive the table.
        CCompiler& compiler;
        const char* file;
        const char* makefile;
        const char* prefix;
        // Held as std::string because the path is joined at run time from the builder folder; a
        // plain pointer into that temporary would dangle.
        std::string compilerDef;
        std::string linkerDef;
    };
    // GCC and MinGW answer the same CompilerFile, "gcc", so only the makefile name, the prefix and
    // the option files tell them apart. The Microsoft back-end has an empty prefix.
    const Case cases[] = {
        {cl, "CL", "makefile.mak", "", galery + "MS\\MSCL Options.txt", galery + "MS\\Linker Options.txt"},
        {borland, "borland", "BORLAND_Makefile", "BORLAND", galery + "BORLAND\\BCC32 Options.txt",
         galery + "BORLAND\\ILINK32 Options.txt"},
        {gcc, "gcc", "GNUMakefile", "GCC", galery + "GCC\\GCC Options.txt", galery + "GCC\\Linker Options.txt"},
        {mingw, "gcc", "MingwMakefile", "MINGW", galery + "Mingw\\Mingw Options.txt",
         galery + "Mingw\\Linker Options.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.compiler.CompilerFile(), c.file);
        EXPECT_EQ(c.compiler.MakefileName(), c.makefile);
        EXPECT_EQ(c.compiler.CompilerPrefix(), c.prefix);
        EXPECT_EQ(c.compiler.CompilerDefFile(), c.compilerDef);
        EXPECT_EQ(c.compiler.LinkerDefFile(), c.linkerDef);
    }
}

TEST_F(BackEndTest, OneSourceFileIsCompiledWithoutLinking)
{
    clsCLCompiler cl(library_);
    CBorland borland(library_);
    clsGCCCompiler gcc(library_);
    clsMingwCompiler mingw(library_);
    struct Case {
        CCompiler& compiler;
        const char* expected;
    };
    const Case cases[] = {{cl, "/nologo /c"}, {borland, "-O2 -c"}, {gcc, "-O2 -c"}, {mingw, "-O2 -c"}};
    for (const Case& c : cases) {
        // The CL line already holds /c and must come back unchanged, without a second one. The
        // other three start from -O2 and gain " -c".
        c.compiler.CompilerCommandLine = c.compiler.CompilerFile() == "CL" ? "/nologo /c" : "-O2";
        EXPECT_EQ(c.compiler.SingleFileCompilerLine(), c.expected) << c.compiler.CompilerFile();
    }
}

TEST(OptionRemoval, CutsSwitchesAndCollapsesBlanks)
{
    // Cutting /dll joins the blanks on both sides of it, and the whole run shrinks to one.
    std::string line = "a   /dll   b";
    RemoveTheOption(line, "/dll");
    EXPECT_EQ(line, "a b");
    // The switch is matched without regard to case and cut up to the next blank, so /subsystem
    // also takes ":CONSOLE" away. The ends are not trimmed: one blank stays on each side of x.
    line = "/SUBSYSTEM:CONSOLE x /DLL";
    RemoveTheOption(line, "/subsystem");
    RemoveTheOption(line, "/dll");
    EXPECT_EQ(line, " x ");
    // Matching by prefix removes every switch that begins with -tW, so -tWD and -tWC go together
    // with -tW itself.
    line = "-tWD -tWC -tW -x";
    RemoveTheOption(line, "-tW");
    EXPECT_EQ(line, " -x");
    line = "unchanged";
    // An empty option must leave the line as it is, since an empty string would be found at every
    // position.
    RemoveTheOption(line, "");
    EXPECT_EQ(line, "unchanged");
    // Searching for one blank changes nothing, while searching for two shrinks the five blanks in
    // the next line to one. An empty search string returns the text untouched.
    EXPECT_EQ(RemoveString("a  b", " "), "a  b");
    EXPECT_EQ(RemoveString("a     b", "  "), "a b");
    EXPECT_EQ(RemoveString("a--b", ""), "a--b");
}

TEST_F(BackEndTest, MicrosoftProjectTypes)
{
    const std::string debug = DefaultLine<clsCLCompiler>("Win32 - Debug", "Linker");
    clsCLCompiler compiler(library_);
    // The added trailing blank must not show up as a double blank in the result. The third
    // argument is the compiler line, which this back-end does not use.
    const std::string dll = compiler.ChangeProjectType("DLL", debug + " ", "ignored");
    EXPECT_EQ(dll, R"x(kernel32.lib user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib shell32.lib )x"
                   R"x(ole32.lib oleaut32.lib uuid.lib velkastD.lib /nologo /pdb:"$(INTDIR)\$(PROJNAME).pdb" )x"
                   R"x(/machine:I386 /out:"$(OUTDIR)\$(TARGET)" /pdbtype:sept /debug /incremental:yes /dll )x"
                   R"x(/subsystem:windows)x");
    // Starts from the DLL line just made, so /dll has to go and /subsystem:windows has to stand
    // once at the end.
    const std::string exe = compiler.ChangeProjectType("EXE", dll, "");
    EXPECT_EQ(exe.find("/dll"), std::string::npos);
    EXPECT_TRUE(exe.ends_with("/incremental:yes /subsystem:windows"));
    // Both upper-case switches are cut, leaving "x y", before the console subsystem is appended.
    EXPECT_EQ(compiler.ChangeProjectType("CON", "x /SUBSYSTEM:CONSOLE /DLL y", ""), "x y /subsystem:console");
    // A library has neither switch, so the cut happens and nothing is appended.
    EXPECT_EQ(compiler.ChangeProjectType("LIB", "x /SUBSYSTEM:CONSOLE /DLL y", ""), "x y");
    // The project type is compared with its case: "exe" is not "EXE", and the line comes back as
    // it went in.
    EXPECT_EQ(compiler.ChangeProjectType("exe", "x", ""), "x");
    EXPECT_EQ(compiler.CompilerCommandLine, "");
}

TEST_F(BackEndTest, BorlandProjectTypesChangeBothLines)
{
    const std::string compilerLine = DefaultLine<CBorland>("BORLANDWin32 - Debug", "Compiler");
    CBorland compiler(library_);
    // The old /aa and /Tpe are removed and the DLL's pair is appended, which is why /Tpd now
    // stands before /aa.
    EXPECT_EQ(compiler.ChangeProjectType("DLL", "VelkastD_BD.lib /aa /Tpe", compilerLine),
              "VelkastD_BD.lib /Tpd /aa");
    // Unlike the Microsoft back-end, this one stores the changed compiler line in
    // CompilerCommandLine, here with -tWD at the end.
    EXPECT_EQ(compiler.CompilerCommandLine,
              R"x(-C -AT -Hc -5 -Od -y -v -R -w-par -w-hid -u -VF -D"_WIN32_WINNT=0x0400" -D"WINVER=0x0400" -tWD)x");
    // For a library the mode switches vanish from both lines, and none take their place.
    EXPECT_EQ(compiler.ChangeProjectType("LIB", "VelkastD_BD.lib /aa /Tpe", compilerLine), "VelkastD_BD.lib");
    EXPECT_EQ(compiler.CompilerCommandLine.find("-tW"), std::string::npos);
    // /ad and /ap are both cut first, so /ap does not appear twice after the console pair is
    // appended.
    EXPECT_EQ(compiler.ChangeProjectType("CON", "x /ad /ap", "-tWC"), "x /Tpe /ap");
    // Cutting -tWC leaves an empty line, and the new switch is joined with a blank, hence the
    // leading one.
    EXPECT_EQ(compiler.CompilerCommandLine, " -tWC");
    EXPECT_EQ(compiler.ChangeProjectType("EXE", "x", "-tWD"), "x /Tpe /aa");
    EXPECT_EQ(compiler.CompilerCommandLine, " -tW");
}

TEST_F(BackEndTest, GnuProjectTypes)
{
    const std::string debug = DefaultLine<clsGCCCompiler>("GCC Win32 - Debug", "Linker");
    clsGCCCompiler compiler(library_);
    const std::string dll = compiler.ChangeProjectType("DLL", debug, "");
    EXPECT_EQ(dll, R"x(-o"$(OUTDIR)\$(TARGET)" -l"velkast" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid" )x"
                   R"x(-l"msvcrt" -l"c" -l"kernel32" -l"user32" -l"gdi32" -mDLL)x");
    // Leaving the DLL type also drops kernel32, user32 and gdi32 from the line, not just -mDLL.
    EXPECT_EQ(compiler.ChangeProjectType("EXE", dll, ""),
              R"x(-o"$(OUTDIR)\$(TARGET)" -l"velkast" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid" )x"
              R"x(-l"msvcrt" -l"c" -mwindows)x");
    // Two mode switches are present at once, -mDLL and -mconsole; both must go, and the three
    // system libraries with them.
    EXPECT_EQ(compiler.ChangeProjectType("LIB", dll + " -mconsole", ""),
              R"x(-o"$(OUTDIR)\$(TARGET)" -l"velkast" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid" )x"
              R"x(-l"msvcrt" -l"c")x");
    // The upper-case -MWINDOWS is found too, and no blank is left before x.
    EXPECT_EQ(compiler.ChangeProjectType("CON", "-MWINDOWS x", ""), "x -mconsole");
}

TEST_F(BackEndTest, MingwProjectTypes)
{
    const std::string release = DefaultLine<clsMingwCompiler>("MINGW32-Release", "Linker");
    clsMingwCompiler compiler(library_);
    EXPECT_EQ(compiler.ChangeProjectType("DLL", release, "ignored"),
              R"x(-o "$(OUTDIR)\$(TARGET)" -l"velkast_MW" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid" )x"
              R"x(-l"gdi32" -l"kernel32" -l"user32" -mDLL)x");
    // MinGW keeps -l"user32" when the type changes, where the GCC lines above lose it.
    EXPECT_EQ(compiler.ChangeProjectType("CON", "-mDLL -l\"user32\"", ""), "-l\"user32\" -mconsole");
    // Nothing remains in front of the joining blank, so the result starts with it.
    EXPECT_EQ(compiler.ChangeProjectType("EXE", "-mconsole", ""), " -mwindows");
    EXPECT_EQ(compiler.ChangeProjectType("LIB", "-mwindows -o x", ""), "-o x");
    EXPECT_EQ(compiler.CompilerCommandLine, "");
}

TEST_F(BackEndTest, MicrosoftAndBorlandPreparation)
{
    // Borland writes the three folders behind a single -I, each in its own quotes and divided by
    // semicolons. The empty library path still yields a -L"" line in both files.
    SaveOption(library_, OPTION_INCLUDEPATH, std::string("C:\\BC5\\INCLUDE;C:\\libs\\inc;D:\\x"));
    SaveOption(library_, OPTION_LIBPATH, std::string());
    SaveOption(library_, OPTION_EXEPATH, std::string("C:\\BC5\\BIN"));
    CBorland borland(library_);
    borland.BeforeCompile();
    EXPECT_EQ(ReadFile(Path("BCC32.CFG")), "-I\"C:\\BC5\\INCLUDE\";\"C:\\libs\\inc\";\"D:\\x\"\r\n-L\"\"\r\n");
    EXPECT_EQ(ReadFile(Path("ILINK32.CFG")), "-L\"\"\r\n");
    // The saved folder is the whole value of Path, not an addition to the earlier one.
    EXPECT_STREQ(std::getenv("Path"), "C:\\BC5\\BIN");

    // Saved after the Borland run, so only the Microsoft back-end sees this path. That one passes
    // the folders in environment variables, unquoted.
    SaveOption(library_, OPTION_LIBPATH, std::string("C:\\lib"));
    clsCLCompiler cl(library_);
    cl.BeforeCompile();
    EXPECT_STREQ(std::getenv("Include"), "C:\\BC5\\INCLUDE;C:\\libs\\inc;D:\\x");
    EXPECT_STREQ(std::getenv("Lib"), "C:\\lib");
    EXPECT_STREQ(std::getenv("Path"), "C:\\BC5\\BIN");
}

TEST_F(BackEndTest, GnuPreparationIndentsWithTabsAndSetsTheEnvironment)
{
    SaveOption(library_, OPTION_INCLUDEPATH, std::string("C:\\inc"));
    SaveOption(library_, OPTION_LIBPATH, std::string("C:\\lib"));
    SaveOption(library_, OPTION_EXEPATH, std::string("C:\\tools"));
    // Four blanks become one tab: eight give two tabs, six give a tab and two blanks, five give a
    // tab and one blank, and three stay. The four blanks between a and b show that this is not
    // limited to the start of a line.
    const std::string lines = "        eight\r\n      six\r\n\ttab\r\n     five\r\na    b\r\n   three\r\n";
    const std::string tabbed = "\t\teight\r\n\t  six\r\n\ttab\r\n\t five\r\na\tb\r\n   three\r\n";
    WriteFile(Path("GNUMakefile"), lines);
    WriteFile(Path("MingwMakefile"), lines);
    // The makefile of the project folder is rewritten wherever the current folder is.
    std::filesystem::create_directory(linuxFolder_ + "elsewhere");
    os_->SetCurrentFolder(Path("elsewhere"));
    clsGCCCompiler gcc(library_);
    gcc.BeforeCompile();
    EXPECT_EQ(ReadFile(Path("GNUMakefile")), tabbed);
    clsMingwCompiler mingw(library_);
    mingw.BeforeCompile();
    EXPECT_EQ(ReadFile(Path("MingwMakefile")), tabbed);
    // Read after both back-ends have run, so these values show the joint result and not which of
    // them set a variable.
    EXPECT_STREQ(std::getenv("MAKE_MODE"), "UNIX");
    EXPECT_STREQ(std::getenv("C_INCLUDE_PATH"), "C:\\inc");
    EXPECT_STREQ(std::getenv("CPLUS_INCLUDE_PATH"), "C:\\inc");
    EXPECT_STREQ(std::getenv("OBJC_INCLUDE_PATH"), "C:\\inc");
    EXPECT_STREQ(std::getenv("LIBRARY_PATH"), "C:\\lib");
    EXPECT_STREQ(std::getenv("Path"), "C:\\tools");
    EXPECT_FALSE(Exists(Path("elsewhere\\GNUMakefile")));
    // No work file may stay beside the rewritten makefile.
    EXPECT_FALSE(Exists(Path("GNUMakefile.~new")));
}

TEST_F(BackEndTest, GnuPreparationWithoutMakefileStopsAtTheLoad)
{
    // The environment belongs to the whole process, and another test may have set MAKE_MODE.
    // Clearing it lets the last check prove that the exception came before the variable was set.
    unsetenv("MAKE_MODE");
    clsGCCCompiler compiler(library_);
    EXPECT_THROW(compiler.BeforeCompile(), std::exception);
    EXPECT_EQ(std::getenv("MAKE_MODE"), nullptr);
}

TEST_F(BackEndTest, FolderNamesInTheSettingsFileAndTheMakefile)
{
    // This small template writes one line for each configuration, the temporary folder and the
    // output folder, so the test sees just the folder forms.
    WriteFile(library_.builderFolder + "\\galery\\Compiler\\GCC\\GCC Makefile Script.txt",
              "{configs,<tempDir:x>|<outDir:x>\n}");
    WriteFile(library_.builderFolder + "\\galery\\Compiler\\mingw\\Mingw Makefile Script.txt",
              "{configs,<tempDir:x>|<outDir:x>\n}");
    clsGCCCompiler gcc(library_);
    gcc.GetDefaultConfigName();
    gcc.LoadConfig(library_.SettingsFileName(), "GCC Win32 - Debug");
    // SaveConfig turns the backslashes into slashes in the object as well as in the settings file,
    // so TempDir reads differently after the call.
    gcc.TempDir = "obj\\debug";
    gcc.OutDir = "out\\bin";
    gcc.SaveConfig(library_.SettingsFileName(), "GCC Win32 - Debug");
    EXPECT_EQ(gcc.TempDir, "obj/debug");
    EXPECT_EQ(GetINILine(library_, "GCC Win32 - Debug", "TempDir", ""), "obj/debug");
    ASSERT_TRUE(gcc.CreateMakefile());
    // The edited Debug configuration comes first; Release keeps its default folders.
    EXPECT_EQ(ReadFile(Path("GNUMakefile")), "obj/debug|out/bin\nRelease|Release\n");

    clsMingwCompiler mingw(library_);
    ASSERT_TRUE(mingw.CreateMakefile());
    mingw.LoadConfig(library_.SettingsFileName(), "MINGW32-Debug");
    // MinGW keeps the single backslash in the object and in the settings file. It is doubled on
    // the way into the makefile, so out\bin appears there with two.
    mingw.OutDir = "out\\bin";
    mingw.SaveConfig(library_.SettingsFileName(), "MINGW32-Debug");
    EXPECT_EQ(mingw.OutDir, "out\\bin");
    EXPECT_EQ(GetINILine(library_, "MINGW32-Debug", "OutputDir", ""), "out\\bin");
    ASSERT_TRUE(mingw.CreateMakefile());
    EXPECT_EQ(ReadFile(Path("MingwMakefile")), "Debug|out\\\\bin\nRelease|Release\n");

    std::string path = "a\\\\b\\c";
    // Changes the string in place and doubles each backslash: the pair becomes four and the single
    // one becomes two.
    clsMingwCompiler::ReplaceBackslash(path);
    EXPECT_EQ(path, "a\\\\\\\\b\\\\c");
    // Returns a new string and maps each backslash to one slash, so a pair becomes two slashes and
    // is not merged.
    EXPECT_EQ(clsGCCCompiler::ReplaceSlash("a\\b\\\\c"), "a/b//c");
}

TEST_F(BackEndTest, NameFormsInTheMakefiles)
{
    // The stored names mix upper and lower case, a subfolder, a parent folder and another drive,
    // so that each back-end's treatment of case and separators shows.
    project_->AddStored("Main.CPP", FILETYPE_IMPLEMENTATION);
    project_->AddStored("Include\\App.h", FILETYPE_DEFINITION);
    project_->AddStored("..\\common\\util.h", FILETYPE_DEFINITION);
    project_->AddStored("D:\\Other\\x.h", FILETYPE_DEFINITION);
    project_->AddStored("Forms\\Main.form", FILETYPE_FORM);
    project_->AddStored("Src\\Exports.DEF", FILETYPE_NOPARSE);
    // The bars divide the source, header, form and DEF parts, and the blank inside the header loop
    // is the one left before the second bar.
    const std::string templateText = "{cfileLoop,<cfile:x> <cfileName:x>}|{hfileLoop,<hfile:x> }|"
                                     "{hFormLoop,<ffile:x>}|<deffile>";
    struct Case {
        std::unique_ptr<CCompiler> compiler;
        const char* templatePath;
        const char* makefile;
        const char* expected;
    };
    // Borland writes everything in lower case, and GCC turns backslashes into slashes. In all four
    // a form loses its folder, and the DEF file's folder Src comes out as src.
    Case cases[] = {
        {std::make_unique<clsCLCompiler>(library_), "MS\\MSCL Makefile Script.txt", "makefile.mak",
         "Main Main.CPP|Include\\App.h ..\\common\\util.h D:\\Other\\x.h |Main.form|src\\Exports.DEF"},
        {std::make_unique<CBorland>(library_), "BORLAND\\BORLAND Makefile Script.txt", "BORLAND_Makefile",
         "main main.cpp|include\\app.h ..\\common\\util.h d:\\other\\x.h |main.form|src\\exports.def"},
        {std::make_unique<clsGCCCompiler>(library_), "GCC\\GCC Makefile Script.txt", "GNUMakefile",
         "Main Main.CPP|Include/App.h ../common/util.h D:/Other/x.h |Main.form|src/Exports.DEF"},
        // The MinGW make runs on a file system that tells cases apart: names keep theirs.
        {std::make_unique<clsMingwCompiler>(library_), "mingw\\Mingw Makefile Script.txt", "MingwMakefile",
         "Main Main.CPP|Include\\App.h ..\\common\\util.h D:\\Other\\x.h |Main.form|src\\Exports.DEF"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.makefile);
        // The same text replaces each back-end's own script, so any difference in the results
        // comes from the back-end.
        WriteFile(library_.builderFolder + "\\galery\\Compiler\\" + c.templatePath, templateText);
        ASSERT_TRUE(c.compiler->CreateMakefile());
        EXPECT_EQ(ReadFile(Path(c.makefile)), c.expected);
    }
}

} // namespace
} // namespace cbuilder::testing
