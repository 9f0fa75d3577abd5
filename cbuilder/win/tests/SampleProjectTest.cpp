// The checked-in sample project in the real CodeScan control: makefiles and
// settings files of every back-end as the golden files hold them, the
// generated project files, marked areas on disk, and GNU make through the
// tool bridge.
#include "CCompiler.h"
#include "UtilsMarkedAreas.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include "BuilderFixture.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "Programs.h"

namespace cbuilder::win::testing {
namespace {

class SampleProjectTest : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        LoadProject("sample", "sample.vkp");
    }
    // How often the project lists the file.
    int Listed(const std::string& fileName)
    {
        ProjectFiles& files = library_.projectTree->files();
        int count = 0;
        // Item counts from 1, so the loop includes Count itself. Counting all matches instead of
        // stopping at the first lets a test notice a file that was listed twice.
        for (std::int32_t index = 1; index <= files.Count(); ++index)
            count += files.Item(index)->FileName() == fileName;
        return count;
    }
};

TEST_F(SampleProjectTest, EachBackEndWritesTheGoldenSettingsAndMakefile)
{
    struct Case {
        const char* compiler;
        const char* makefile;
    };
    for (const Case& c : {Case{"CL", "makefile.mak"}, Case{"BORLAND", "BORLAND_Makefile"},
                          Case{"GNU", "GNUMakefile"}, Case{"MINGW", "MingwMakefile"}}) {
        SCOPED_TRACE(c.compiler);
        // Each round starts without a settings file, so nothing the previous back-end stored can
        // slip into the comparison with this one's golden file.
        DeleteFileA(library_.SettingsFileName().c_str());
        SetCompilerOption(c.compiler);
        // The name returned is sample.mak for all four back-ends, although the file written is
        // c.makefile. The call is made twice so that the checks below also prove that a repeated
        // run leaves the same output and does not list the makefile a second time.
        EXPECT_EQ(MakeMakefile(library_), "sample.mak");
        EXPECT_EQ(MakeMakefile(library_), "sample.mak");
        const std::string golden = std::string("golden\\") + c.compiler + "\\";
        EXPECT_EQ(ReadFile(library_.SettingsFileName()), TestData(golden + "sample.vkp.ini"));
        EXPECT_EQ(ReadFile(Path(c.makefile)), TestData(golden + c.makefile));
        EXPECT_EQ(Listed(Path(c.makefile)), 1);
    }
    EXPECT_EQ(documents_.calls.back(), L"SetStatusText|Makefile updated|0");
}

TEST_F(SampleProjectTest, GeneratedProjectFilesJoinTheProject)
{
    SetCompilerOption("MINGW");
    MakeMakefile(library_);
    CreateSTDAFXFile(library_, *library_.projectTree);
    EXPECT_EQ(ReadFile(Path("stdafx.h")), "#ifndef PROJECT_STDAFX_FILE\r\n#define PROJECT_STDAFX_FILE\r\n"
                                          "#include <velkast.h>\r\n#include \"include\\App.h\"\r\n#endif\r\n\r\n");
    EXPECT_EQ(Listed(Path("stdafx.h")), 1);

    CreateRESOURCEFile(library_);
    const std::string script = ReadFile(Path("resource.rc"));
    EXPECT_TRUE(script.starts_with("//[[ Extern includes\r\n//]]\r\n//VELKAST C BUILDER generated RC file\r\n"));
    EXPECT_NE(script.find("//[[ Form\r\nFRMMAIN\tFORM PRELOAD DISCARDABLE \t\"MainForm.form\"\r\n\r\n"
                          "FRMMAIN\tFORMDATA PRELOAD DISCARDABLE \t\"MainForm.dtx\"\r\n\r\n//]]"),
              std::string::npos);
    EXPECT_EQ(Listed(Path("resource.rc")), 1);
    // Running it again over the existing script has to leave the script byte for byte as it was,
    // with no area doubled.
    CreateRESOURCEFile(library_);
    EXPECT_EQ(ReadFile(Path("resource.rc")), script);

    // stdafx.h and the makefile already exist at this point, so the checks below show what adding
    // a class does to them: the first gains the include of Doc.h, the second an object for
    // Doc.cpp.
    EXPECT_EQ(CreateClassFromRes(library_, "CLS_CPP_FILE", "CLS_H_FILE", "CDoc", "Doc.cpp", "Doc.h"), 0);
    EXPECT_EQ(Listed(Path("Doc.cpp")), 1);
    EXPECT_NE(ReadFile(Path("stdafx.h")).find("#include \"Doc.h\""), std::string::npos);
    EXPECT_NE(ReadFile(Path("MingwMakefile")).find("$(INT)/Doc.o"), std::string::npos);
}

TEST_F(SampleProjectTest, MarkedAreasOnDisk)
{
    // The test relies on the project listing View.cpp already, since the look-up below goes
    // through the project's files and not through the folder.
    WriteFile(Path("View.cpp"), "// view\r\n//[[ PreCreateWindow\r\nold\r\n//]]\r\nclass CView {};\r\n");
    std::shared_ptr<ProjectFile> view = library_.projectTree->files().FindFile(Path("View.cpp"));
    ASSERT_TRUE(view);
    // Only the text between the two markers is exchanged: "old" gives way to the new line, while
    // the marker lines and the class after them stay.
    ReplaceInFile(library_, view.get(), "//[[ PreCreateWindow", "//]]", "cs.style = 0;", true);
    EXPECT_EQ(ReadFile(Path("View.cpp")),
              "// view\r\n//[[ PreCreateWindow\r\ncs.style = 0;\r\n//]]\r\nclass CView {};\r\n");
    // A start marker that does not occur leaves the file alone; no new area is appended for it.
    ReplaceInFile(library_, view.get(), "//[[ Missing", "//]]", "x", true);
    EXPECT_EQ(ReadFile(Path("View.cpp")),
              "// view\r\n//[[ PreCreateWindow\r\ncs.style = 0;\r\n//]]\r\nclass CView {};\r\n");
    // front() is the first call recorded, so the question for an open window of the file comes
    // before any other call to the document manager.
    EXPECT_EQ(documents_.calls.front(), L"GetOpenFile|" + velkast::com::WideFromAnsi(Path("View.cpp")));
}

TEST_F(SampleProjectTest, AnUnknownCompilerShowsTheMicrosoftMessage)
{
    SetCompilerOption("gcc");
    // The responder has to exist before GetActiveCompiler runs, because that call opens a message
    // box and would otherwise wait for a user.
    velkast::testing::DialogResponder responder(L"");
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, L"VelkCBuilder");
    EXPECT_EQ(responder.Boxes()[0].text, L"Default compiler is not set; switching to default (MSVC) compiler!");
    EXPECT_EQ(compiler->MakefileName(), "makefile.mak");
}

TEST_F(SampleProjectTest, GnuMakeDryRunsTheGnuMakefileThroughTheBridge)
{
    SetCompilerOption("GNU");
    ASSERT_EQ(MakeMakefile(library_), "sample.mak");
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
    ASSERT_EQ(compiler->LoadDefaultConfig(), "GCC Win32 - Debug");
    compiler->BeforeCompile();
    // The tab is part of what is checked: make takes a line as a recipe only when it begins with
    // one.
    EXPECT_NE(ReadFile(Path("GNUMakefile")).find("\n\tmkdir -p $@"), std::string::npos);
    // With -n make prints the commands without running them, so the test needs make but no g++.
    // substr(5) drops the five characters of "make " to let -n go in front of the other arguments;
    // the command must therefore begin with exactly that word.
    const auto run = velkast::testing::RunCapturingOutput(
        L"make -n " + velkast::com::WideFromAnsi(compiler->MakeCommand.substr(5)) + L" cfg=\"GCC Win32 - Debug\"",
        velkast::com::WideFromAnsi(Path("")));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("g++ -g -Wunused -Wsign-compare -Wshadow -c stdafx.cpp -o Debug/stdafx.o"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("-o\"Debug/sample.EXE\" -mwindows"), std::string::npos) << run.output;
}

} // namespace
} // namespace cbuilder::win::testing
