// The builder's other build commands from the real IDE under Wine, on the
// hello project: Build by its F7 key through the main window's key handling,
// Run starting the built program, Rebuild, Clean, Compile one file from the
// toolbar, and a batch build of the two configurations, with Stop during the
// first.
#include "BuilderBuildFixture.h"
#include "clsDocuments.h"

#include "TimerAct.h"
#include "UncachedSources.h"

#include <algorithm>
#include <fstream>

namespace velkast::shell::testing {
namespace {

// The builder's Project menu items.
enum ProjectItem { kBuild = 1, kRebuildAll = 2, kBatchBuild = 3, kRun = 4, kDeleteTempFiles = 6, kStop = 7 };

const wchar_t kDebugMake[] = L"---> Executing make -f MingwMakefile cfg=\"MINGW32-Debug\" <---";
const wchar_t kReleaseMake[] = L"---> Executing make -f MingwMakefile cfg=\"MINGW32-Release\" <---";

// Presses OK on the "Batch build" dialog once it is up; every configuration
// is ticked when it opens.
bool PressBatchBuildOK()
{
    HWND dialog = FindWindowW(nullptr, L"Batch build");
    HWND ok = dialog ? FindWindowExW(dialog, nullptr, nullptr, L"OK") : nullptr;
    if (!ok || !IsWindowVisible(dialog))
        return false;
    PostMessageW(ok, BM_CLICK, 0, 0);
    return true;
}

class BuilderCommandsInIde : public BuilderBuildTest {
protected:
    // Whether the rows appear in this order in the Build pane, each a whole row.
    bool RowsInOrder(std::initializer_list<std::wstring> expected)
    {
        const std::vector<std::wstring> rows = BuildRows();
        auto at = rows.begin();
        for (const std::wstring& row : expected) {
            at = std::find(at, rows.end(), row);
            if (at == rows.end())
                return false;
            ++at;
        }
        return true;
    }

    fs::path DebugFile(const wchar_t* name) const { return folder / L"Debug" / name; }
};

TEST_F(BuilderCommandsInIde, F7BuildsTheProjectThroughTheMainWindowsKeys)
{
    OpenHelloProject();
    PostMessageW(main.hWnd(), WM_KEYDOWN, VK_F7, 1);
    ASSERT_TRUE(WaitUntil([&] { return Finished(); }, kBuildTime)) << BuildText();
    EXPECT_TRUE(RowsInOrder({L"Saving all files...", kDebugMake, L"Compiling...", L"Finish."})) << BuildText();
    EXPECT_TRUE(fs::exists(DebugFile(L"hello.EXE"))) << BuildText();
}

TEST_F(BuilderCommandsInIde, RunStartsTheBuiltProgram)
{
    const fs::path ran = folder / L"ran.txt";
    OpenHelloProject();
    std::ofstream(folder / L"main.cpp", std::ios::binary)
        << "#include \"stdafx.h\"\r\n#include <cstdio>\r\n\r\nint main()\r\n{\r\n"
        << "    if (std::FILE* file = std::fopen(\"" << ran.generic_string() << "\", \"w\"))\r\n"
        << "        std::fclose(file);\r\n    return 0;\r\n}\r\n";
    ClickProjectItem(kRun);
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(ran); }, kBuildTime)) << BuildText();
    EXPECT_NE(RowHolding(L"Starting "), 0) << BuildText();
    EXPECT_EQ(RowHolding(L"Process exit code is"), 0) << BuildText();
}

TEST_F(BuilderCommandsInIde, RebuildCompilesEveryFileOfAnUpToDateProject)
{
    OpenHelloProject();
    ASSERT_TRUE(RunToTheEnd(kBuild)) << BuildText();
    ASSERT_TRUE(RunToTheEnd(kBuild)) << BuildText();
    EXPECT_EQ(RowHolding(L"-c main.cpp"), 0) << "up to date\n" << BuildText();

    ASSERT_TRUE(RunToTheEnd(kRebuildAll)) << BuildText();
    for (const wchar_t* source : {L"-c stdafx.cpp", L"-c main.cpp", L"-c greeting.cpp"})
        EXPECT_NE(RowHolding(source), 0) << com::AnsiFromWide(source) << " in\n" << BuildText();
    EXPECT_TRUE(fs::exists(DebugFile(L"hello.EXE"))) << BuildText();
}

TEST_F(BuilderCommandsInIde, CleanDeletesWhatTheBuildMade)
{
    OpenHelloProject();
    ASSERT_TRUE(RunToTheEnd(kBuild)) << BuildText();
    ASSERT_TRUE(fs::exists(DebugFile(L"main.o")));

    ASSERT_TRUE(RunToTheEnd(kDeleteTempFiles)) << BuildText();
    EXPECT_TRUE(RowsInOrder({L"Deleting temporary files...",
                             L"---> Executing make -f MingwMakefile cfg=\"MINGW32-Debug\" clean <---", L"Finish."}))
        << BuildText();
    for (const wchar_t* made : {L"hello.EXE", L"main.o", L"greeting.o", L"stdafx.o"})
        EXPECT_FALSE(fs::exists(DebugFile(made))) << com::AnsiFromWide(made);
}

TEST_F(BuilderCommandsInIde, CompileOneFileCompilesTheFileOfTheTopWindow)
{
    OpenHelloProject();
    ASSERT_NE(documents::Documents().GetDoc((folder / L"greeting.cpp").wstring(), true), nullptr);
    ToolbarButton* compile = nullptr;
    for (long i = 1; i <= main.tbToolBar.ButtonCount(); ++i) {
        if (main.tbToolBar.Buttons(i).Tag == L"Compile one file")
            compile = &main.tbToolBar.Buttons(i);
    }
    ASSERT_NE(compile, nullptr);
    main.tbToolBar.ButtonClick(*compile);
    ASSERT_TRUE(WaitUntil([&] { return Finished(); }, kBuildTime)) << BuildText();
    EXPECT_TRUE(RowsInOrder({L"--------------- MINGW32-Debug - Compiling greeting.cpp --------------", L"Compiling...",
                             L"Finish."}))
        << BuildText();
    // Compiled, not linked: the object beside the source, no program.
    EXPECT_TRUE(fs::exists(folder / L"greeting.o")) << BuildText();
    EXPECT_EQ(RowHolding(L"main.cpp"), 0) << BuildText();
    EXPECT_EQ(RowHolding(L"undefined reference"), 0) << BuildText();
}

TEST_F(BuilderCommandsInIde, BatchBuildRunsMakeForEachConfigurationInTurn)
{
    OpenHelloProject();
    const velkast::testing::TimerAct ok(PressBatchBuildOK);
    ClickProjectItem(kBatchBuild);
    ASSERT_TRUE(WaitUntil([&] { return Finished(); }, kBuildTime)) << BuildText();
    EXPECT_TRUE(RowsInOrder({L"--------------- MINGW32-Debug ---------------", kDebugMake, L"Finish.",
                             L"--------------- MINGW32-Release ---------------", kReleaseMake, L"Finish."}))
        << BuildText();
    EXPECT_EQ(RowsHolding(L"---> Executing make"), 2) << BuildText();
    EXPECT_TRUE(fs::exists(DebugFile(L"hello.EXE"))) << BuildText();
}

TEST_F(BuilderCommandsInIde, StopDuringTheFirstConfigurationOfABatchLeavesTheSecondUnstarted)
{
    OpenHelloProject();
    // Compiled afresh, so that make still runs when Stop comes.
    velkast::testing::MarkSourcesUnlikeAnyBuilt(folder.wstring());
    // OK on the dialog, then Stop once make of the first configuration runs;
    // both from inside the batch build's own waiting.
    bool pressedOK = false;
    const velkast::testing::TimerAct act([&] {
        if (!pressedOK) {
            pressedOK = PressBatchBuildOK();
            return false;
        }
        if (!RowHolding(kDebugMake))
            return false;
        ClickProjectItem(kStop);
        return true;
    });
    ClickProjectItem(kBatchBuild);
    ASSERT_TRUE(WaitUntil([&] { return Finished(); }, kBuildTime)) << BuildText();
    EXPECT_TRUE(RowsInOrder({kDebugMake, L"Attempt to stop compilation...", L"Finish."})) << BuildText();
    EXPECT_EQ(RowHolding(L"MINGW32-Release"), 0) << BuildText();
    EXPECT_FALSE(fs::exists(DebugFile(L"hello.EXE"))) << BuildText();
}

} // namespace
} // namespace velkast::shell::testing
