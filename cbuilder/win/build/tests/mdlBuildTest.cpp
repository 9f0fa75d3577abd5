// The build commands on a small MinGW project (in a folder whose name holds
// a blank) with real make and gcc through Runwrap and the tool bridge: the
// Build pane's lines in order, Run after a failed and a successful build,
// Clean, Compile one file, Rebuild, a batch of two configurations with and
// without Stop, and form files compressed so that they read the same.
#include "BuildHost.h"

#include "CCompiler.h"
#include "mdlBuild.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "TimerAct.h"
#include "UncachedSources.h"

#include "FormParser.h"
#include "NamedDispatch.h"

#include <windows.h>

#include <algorithm>

namespace cbuilder::win::testing {
namespace {

using Lines = std::vector<std::string>;

// The tests call build_ directly and judge the outcome from three places: the calls and lines
// recorded in pane_, the run state and exit code kept by console_, and the files left in the
// project folder.
class mdlBuildTest : public BuildHostTest {
protected:
    void SetUp() override
    {
        BuildHostTest::SetUp();
        NewMingwHelloProject();
    }

    // Runs a command of the build and waits for make's end; false when it
    // did not end.
    bool RunToEnd(const std::function<void()>& command)
    {
        // Cleared before the command, since one test may run several commands and the end of an
        // earlier one must not count as the end of this one.
        console_->Finished = false;
        command();
        return WaitForFinish();
    }

    // The debug configuration compiles one file into its folder: with the
    // MinGW switches alone the object lands in the project folder.
    void CompileOnlyIntoTempDir()
    {
        std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
        compiler->LoadConfig(library_.SettingsFileName(), "MINGW32-Debug");
        // For the hello project this names Debug/hello_one.o: INTDIR gives the configuration's
        // folder and PROJNAME the project's name.
        compiler->CompilerCommandLine = "-c -o $(INTDIR)/$(PROJNAME)_one.o";
        // The CCompiler object dies with this function, so the change reaches a later compile only
        // through the settings file, under the same configuration name.
        compiler->SaveConfig(library_.SettingsFileName(), "MINGW32-Debug");
    }

    bool Exists(const std::string& name) { return GetFileAttributesA(Path(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

    // The printed lines that hold the text.
    long CountHolding(const std::string& text) const
    {
        // Counts lines, not occurrences: a line that holds the text twice adds one. The cast to
        // long lets the tests compare with plain signed numbers.
        return static_cast<long>(std::count_if(pane_.lines.begin(), pane_.lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // Streamed into the failure messages, so that a failed build shows what make and gcc printed.
    std::string AllLines() const
    {
        std::string all;
        for (const std::string& line : pane_.lines)
            all += line + "\n";
        return all;
    }

    // The line for a build of the debug configuration. A clean has " clean" before the closing
    // arrow, so that test spells its line out.
    const std::string makeLine = "---> Executing make -f MingwMakefile cfg=\"MINGW32-Debug\" <---";
};

TEST_F(mdlBuildTest, BuildPrintsItsStepsMakesAndGccsLinesAndFinish)
{
    ASSERT_TRUE(RunToEnd([this] { build_->BuildProject(false, false); })) << AllLines();

    // Only the first three calls are compared, because the number of prints after them depends on
    // the tools' output. The order matters: the window is shown and emptied before anything is
    // printed.
    EXPECT_EQ(std::vector<std::wstring>(pane_.calls.begin(), pane_.calls.begin() + 3),
              (std::vector<std::wstring>{L"ShowOutputWindow", L"ClearOutputWindow", L"PrintOutput"}));
    // Six fixed lines and the closing "Finish." make seven, so more than seven means that the
    // tools printed at least one line between them. It also keeps the range of six below within
    // the list.
    ASSERT_GT(pane_.lines.size(), 7u) << AllLines();
    EXPECT_EQ(Lines(pane_.lines.begin(), pane_.lines.begin() + 6),
              (Lines{"Saving all files...", "Creating OLE types...", "--------------- MINGW32-Debug ---------------",
                     "Compressing form files...", makeLine, "Compiling..."}));
    EXPECT_EQ(pane_.lines.back(), "Finish.");
    EXPECT_EQ(console_->console.ExitCode(), 0) << AllLines();
    EXPECT_EQ(CountHolding("-c main.cpp"), 1) << AllLines();
    EXPECT_EQ(CountHolding("windres"), 1) << AllLines();
    EXPECT_TRUE(Exists("Debug\\hello.EXE"));
    // Nothing is started after a plain build.
    EXPECT_EQ(CountHolding("Starting"), 0);
}

TEST_F(mdlBuildTest, RunStartsTheProgramOnlyAfterASuccessfulBuild)
{
    const std::string good = ReadFile(Path("main.cpp"));
    // The undeclared name stands on the third line of this text, after the include and an empty
    // line, which is why gcc's message is looked for as "main.cpp:3:".
    WriteFile(Path("main.cpp"), "#include \"stdafx.h\"\r\n\r\nint main() { return undeclared; }\r\n");
    velkast::testing::DialogResponder responder(L"");

    ASSERT_TRUE(RunToEnd([this] { build_->BuildProject(true, false); })) << AllLines();
    // At least one, not exactly one: gcc may print several lines for the same place.
    EXPECT_GE(CountHolding("main.cpp:3:"), 1) << AllLines();
    // The MinGW debug configuration's program name holds two backslashes.
    EXPECT_EQ(pane_.lines.back(), "Process exit code is 2 - can not start DEBUG\\\\HELLO.EXE") << AllLines();
    EXPECT_FALSE(Exists("Debug\\hello.EXE"));

    WriteFile(Path("main.cpp"), good);
    ASSERT_TRUE(RunToEnd([this] { build_->BuildProject(true, false); })) << AllLines();
    EXPECT_EQ(pane_.lines.back(), "Starting DEBUG\\\\HELLO.EXE") << AllLines();
    // Both outcomes, the refused start and the start, are told in the pane alone; neither build
    // put up a message box.
    EXPECT_TRUE(responder.Boxes().empty());
}

TEST_F(mdlBuildTest, CleanRemovesTheResults)
{
    ASSERT_TRUE(RunToEnd([this] { build_->BuildProject(false, false); }));
    // Shows that there is something to delete; without it the checks for missing files below would
    // also pass if the build had made nothing.
    ASSERT_TRUE(Exists("Debug\\main.o"));
    ASSERT_TRUE(RunToEnd([this] { build_->CleanProject(); })) << AllLines();
    // The comparison starts at the pane's first line although a build ran before, so the clean
    // must have emptied the pane. Unlike a build, it has no lines for OLE types or form files, but
    // "Compiling..." still follows the make line.
    EXPECT_EQ(Lines(pane_.lines.begin(), pane_.lines.begin() + 5),
              (Lines{"Saving all files...", "--------------- MINGW32-Debug ---------------",
                     "Deleting temporary files...",
                     "---> Executing make -f MingwMakefile cfg=\"MINGW32-Debug\" clean <---", "Compiling..."}));
    EXPECT_EQ(pane_.lines.back(), "Finish.");
    EXPECT_FALSE(Exists("Debug\\main.o"));
    EXPECT_FALSE(Exists("Debug\\hello.EXE"));
}

TEST_F(mdlBuildTest, CompileOneFileRunsTheCompilerOnTheQuotedSource)
{
    CompileOnlyIntoTempDir();
    // gcc does not create the folder of its output file, and no build has run in this new project
    // that could have made it.
    CreateDirectoryA(Path("Debug").c_str(), nullptr);
    ASSERT_TRUE(RunToEnd([this] { build_->CompileOneFile(Path("greeting.cpp")); })) << AllLines();
    // The command gets the full path, but the frame line shows the file name only.
    EXPECT_EQ(pane_.lines.front(), "--------------- MINGW32-Debug - Compiling greeting.cpp --------------");
    EXPECT_EQ(pane_.lines[1], "Compiling...");
    EXPECT_EQ(pane_.lines.back(), "Finish.");
    EXPECT_EQ(console_->console.ExitCode(), 0) << AllLines();
    EXPECT_EQ(console_->m_runAfter, "");
    EXPECT_TRUE(Exists("Debug\\hello_one.o"));
}

TEST_F(mdlBuildTest, RebuildCompilesEverySourceAgain)
{
    ASSERT_TRUE(RunToEnd([this] { build_->BuildProject(false, false); }));
    // Longer than a second, so that write times set after the pause differ from the earlier ones
    // even where they are compared in whole seconds.
    Sleep(1100);
    ASSERT_TRUE(RunToEnd([this] { build_->BuildProject(false, false); }));
    // The control case: with unchanged sources a second build does not compile main.cpp. Only
    // against this do the counts of one after TouchAllFiles prove anything.
    EXPECT_EQ(CountHolding("-c main.cpp"), 0) << AllLines();

    Sleep(1100);
    // A rebuild is the two calls in this order: the new write times must be on the sources before
    // make compares them with the objects.
    ASSERT_TRUE(RunToEnd([this] {
        build_->TouchAllFiles();
        build_->BuildProject(false, false);
    }));
    for (const char* source : {"-c stdafx.cpp", "-c main.cpp", "-c greeting.cpp"})
        EXPECT_EQ(CountHolding(source), 1) << source << "\n" << AllLines();
    EXPECT_EQ(console_->console.ExitCode(), 0);
}

// The file's last write time as a number of 100 ns steps.
ULONGLONG WriteTime(const std::string& name)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data);
    // The high half is widened before the shift, because shifting a 32-bit value by 32 bits is
    // undefined.
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

TEST_F(mdlBuildTest, TouchAllFilesReportsASourceItCannotOpenAndTouchesTheOthers)
{
    // One file's time serves as the mark for all the files checked below, since the project's
    // files were written together during set-up.
    const ULONGLONG before = WriteTime(Path("greeting.cpp"));
    Sleep(1100);
    // Another program holds main.cpp open without sharing it.
    HANDLE locked = CreateFileA(Path("main.cpp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    build_->TouchAllFiles();
    CloseHandle(locked);
    // The whole pane is compared, so the locked file gives exactly one line and the files that
    // were touched give none.
    EXPECT_EQ(pane_.lines, Lines{"ERROR while accessing " + Path("main.cpp") + ". Check this file!"});
    EXPECT_GT(WriteTime(Path("greeting.cpp")), before);
    EXPECT_GT(WriteTime(Path("stdafx.cpp")), before);
    EXPECT_GT(WriteTime(Path("resource.rc")), before);
    // 10,000,000 steps of 100 ns are one second. The pause above lasted 1.1 seconds, so a header
    // touched by the call would lie at least 11,000,000 steps after the mark; staying below this
    // limit shows that headers are left alone.
    EXPECT_LT(WriteTime(Path("stdafx.h")), before + 10'000'000);
}

TEST_F(mdlBuildTest, ABuildCommandWhileMakeRunsStartsNothing)
{
    // Called without RunToEnd, because the commands below have to arrive while make is still
    // running.
    build_->BuildProject(false, false);
    ASSERT_TRUE(console_->console.IsRunning());
    const std::size_t callsBefore = pane_.calls.size();
    build_->CleanProject();
    build_->CompileOneFile(Path("main.cpp"));
    build_->BuildProject(true, false);
    // An unchanged count means that the refused commands did not even clear the pane or print a
    // line, so the running build's output stays whole.
    EXPECT_EQ(pane_.calls.size(), callsBefore);
    // The refused build asked for a run afterwards; that wish must not stick to the build already
    // under way.
    EXPECT_EQ(console_->m_runAfter, "");
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(console_->console.ExitCode(), 0) << AllLines();
}

// A project file of the active window, or a code window with its editor, as
// the IDE hands them out.
class StandInFile : public velkast::testing::NamedDispatch {
public:
    // The position of a name in this list is the index that InvokeMember receives: 0 FileName, 1
    // FileType, 2 tBox, 3 Dirty, 4 Save.
    StandInFile(std::string fileName, short fileType)
        : NamedDispatch({L"FileName", L"FileType", L"tBox", L"Dirty", L"Save"}), fileName_(std::move(fileName)),
          fileType_(fileType)
    {
    }
    bool dirty = false;
    // The answer that Save gives. Saving does not clear dirty, so a test can have the same window
    // saved again by a second command.
    bool saves = true;
    int saveCalls = 0;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS&, VARIANT* result) override
    {
        // A caller that takes no result gets nothing done, and a Save called that way is not
        // counted.
        if (!result)
            return S_OK;
        switch (index) {
        case 0:
            V_VT(result) = VT_BSTR;
            V_BSTR(result) = SysAllocString(velkast::com::WideFromAnsi(fileName_).c_str());
            break;
        case 1:
            V_VT(result) = VT_I2;
            V_I2(result) = fileType_;
            break;
        case 2:
            AddRef();
            V_VT(result) = VT_DISPATCH;
            V_DISPATCH(result) = this;
            break;
        default:
            // Dirty and Save share this branch; the comparison adds 1 for Save (index 4) and 0 for
            // Dirty (index 3).
            saveCalls += index == 4;
            V_VT(result) = VT_BOOL;
            V_BOOL(result) = (index == 3 ? dirty : saves) ? VARIANT_TRUE : VARIANT_FALSE;
        }
        return S_OK;
    }

private:
    std::string fileName_;
    short fileType_;
};

TEST_F(mdlBuildTest, CompileFileTakesTheActiveImplementationFileSavedFirst)
{
    // A definition file in front counts as no file to compile: the command asks for one and starts
    // nothing.
    StandInFile header(Path("stdafx.h"), FILETYPE_DEFINITION);
    pane_.topFile = &header;
    {
        velkast::testing::DialogResponder responder(L"");
        build_->CompileFile();
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Open the file you want to compile!");
    }
    EXPECT_TRUE(pane_.lines.empty());
    EXPECT_FALSE(console_->console.IsRunning());

    // A dirty window that cannot be saved is not compiled.
    StandInFile source(Path("greeting.cpp"), FILETYPE_IMPLEMENTATION);
    source.dirty = true;
    source.saves = false;
    pane_.topFile = &source;
    pane_.openWindow = &source;
    build_->CompileFile();
    // Save was tried once and answered False, and that answer alone keeps the compiler from
    // starting.
    EXPECT_EQ(source.saveCalls, 1);
    EXPECT_FALSE(console_->console.IsRunning());

    source.saves = true;
    CompileOnlyIntoTempDir();
    CreateDirectoryA(Path("Debug").c_str(), nullptr);
    ASSERT_TRUE(RunToEnd([this] { build_->CompileFile(); })) << AllLines();
    // The window is still dirty from the first attempt, so the second command saves it again
    // before compiling.
    EXPECT_EQ(source.saveCalls, 2);
    EXPECT_EQ(pane_.lines.front(), "--------------- MINGW32-Debug - Compiling greeting.cpp --------------");
    EXPECT_EQ(console_->console.ExitCode(), 0) << AllLines();
}

// Presses OK in the batch build dialog once it is up.
bool PressBatchBuildOK()
{
    // Found by its title alone. False means "not yet", so the timer's action can be tried again
    // until the dialog is visible and has its button.
    HWND dialog = FindWindowW(nullptr, L"Batch build");
    if (!dialog || !IsWindowVisible(dialog))
        return false;
    HWND ok = FindWindowExW(dialog, nullptr, nullptr, L"OK");
    if (!ok)
        return false;
    SendMessageW(ok, BM_CLICK, 0, 0);
    return true;
}

TEST_F(mdlBuildTest, ABatchRunsMakeForEachConfigurationInTurn)
{
    // Set up before BatchBuild, which shows the dialog and returns only when the batch is over;
    // the checks can therefore follow it without a wait.
    velkast::testing::TimerAct pressOK(PressBatchBuildOK);
    build_->BatchBuild();

    const long debugFrame = pane_.IndexOf("--------------- MINGW32-Debug ---------------");
    const long releaseFrame = pane_.IndexOf("--------------- MINGW32-Release ---------------");
    // Both positions are asserted before they are used as indexes, since IndexOf gives -1 for a
    // line that was not printed.
    ASSERT_GE(debugFrame, 0) << AllLines();
    ASSERT_GT(releaseFrame, debugFrame) << AllLines();
    // In a batch the form files are compressed ahead of the first configuration's frame, whereas a
    // single build prints that line after its frame.
    EXPECT_EQ(Lines(pane_.lines.begin(), pane_.lines.begin() + 3),
              (Lines{"Saving all files...", "Creating OLE types...", "Compressing form files..."}));
    EXPECT_EQ(pane_.lines[debugFrame + 1], makeLine);
    EXPECT_EQ(pane_.lines[releaseFrame + 1], "---> Executing make -f MingwMakefile cfg=\"MINGW32-Release\" <---");
    // The second make starts after the first one's end.
    EXPECT_EQ(pane_.lines[releaseFrame - 1], "Finish.") << AllLines();
    EXPECT_EQ(pane_.lines.back(), "Finish.");
    EXPECT_EQ(CountHolding("Compiling..."), 2);
    EXPECT_TRUE(Exists("Debug\\hello.EXE"));
    EXPECT_TRUE(Exists("Release\\hello.EXE"));
    EXPECT_FALSE(build_->BatchRunning());
    EXPECT_FALSE(console_->console.IsRunning());
}

TEST_F(mdlBuildTest, StopDuringTheFirstConfigurationLeavesTheSecondUnstarted)
{
    // Compiled afresh, so that make still runs when Stop comes.
    velkast::testing::MarkSourcesUnlikeAnyBuilt(velkast::com::WideFromAnsi(Path("")));
    bool pressed = false;
    velkast::testing::TimerAct pressOKThenStop([&] {
        // Two stages over several ticks: first the dialog is confirmed, then the action waits
        // until a process runs, so that Stop meets a running make. Only after StopCompilation does
        // it return true and end.
        if (!pressed) {
            pressed = PressBatchBuildOK();
            return false;
        }
        if (!console_->console.IsRunning())
            return false;
        build_->StopCompilation();
        return true;
    });
    build_->BatchBuild();

    EXPECT_GE(pane_.IndexOf("Attempt to stop compilation..."), 0) << AllLines();
    // -1 means that the line was never printed: stopping the first make ends the whole batch, not
    // just the current configuration.
    EXPECT_EQ(pane_.IndexOf("--------------- MINGW32-Release ---------------"), -1) << AllLines();
    EXPECT_EQ(CountHolding("cfg=\"MINGW32-Release\""), 0);
    EXPECT_FALSE(build_->BatchRunning());
    EXPECT_FALSE(console_->console.IsRunning());
    EXPECT_FALSE(Exists("Release\\hello.EXE"));
}

TEST_F(mdlBuildTest, CompressedFormFilesReadToTheSameForm)
{
    // The value "A = B" holds the same blanks around an equals sign that separate names from
    // values, so a compression that also shortened quoted text would show up in the comparison
    // below.
    const std::string form = "VERSION 5.00\r\nBegin Form\r\n\t(Name) = frmMain\r\n\tCaption = \"Main\"\r\n"
                             "\tBegin Control\r\n\t\t(Name) = cmdOK\r\n\t\tCaption = \"A = B\"\r\n\tEnd\r\nEnd\r\n";
    WriteFile(Path("MainForm.form"), form);
    AddFile("MainForm.form", FILETYPE_FORM);
    // Already in short form, with bare CR line ends, no tabs and no blank before the equals sign.
    // No "Compressing Other.form" line is expected for it.
    WriteFile(Path("Other.form"), "VERSION 5.00\rBegin Form\r(Name)= frmOther\rEnd\r");
    AddFile("Other.form", FILETYPE_FORM);

    build_->CompressFormFiles();

    EXPECT_EQ(pane_.lines, (Lines{"Compressing form files...", "Compressing MainForm.form"}));
    const std::string compressed = ReadFile(Path("MainForm.form"));
    EXPECT_LT(compressed.size(), form.size());
    EXPECT_EQ(compressed.find('\t'), std::string::npos);
    // The texts differ by design, so the parsed entries are compared instead, one by one and in
    // order.
    const std::vector<designpad::FormEntry> before = designpad::ParseFormText(form);
    const std::vector<designpad::FormEntry> after = designpad::ParseFormText(compressed);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].value, before[i].value);
        EXPECT_EQ(after[i].code, before[i].code);
    }
}

} // namespace
} // namespace cbuilder::win::testing
