// A MinGW project built from the real IDE's Project menu under Wine: the
// builder's Build item runs make through Runwrap and the tool bridge, the
// Build pane shows the build's lines in order, and while make runs the IDE
// is told Build is disabled and Stop enabled.
#include "BuilderIdeFixture.h"
#include "clsDocuments.h"
#include "frmDocument.h"
#include "frmOutput.h"

#include "LateBound.h"

#include "Application.h"
#include "Bstr.h"
#include "SceneHold.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace velkast::shell::testing {
namespace {

using com::Variant;

// The builder's folder, where its CBUILDER.INI lies.
fs::path BuilderFolder()
{
    return fs::path(VELKCBUILDER_DLL).parent_path();
}

// Lets messages and timers run until the condition holds or time is up.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < end) {
        forms::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// For a look under a real display: the Project menu held open over the IDE
// while the scene is held, closed before the hold ends.
void HoldSceneWithTheProjectMenuOpen(HWND mainWindow)
{
    const char* seconds = std::getenv("VELKAST_SCENE_SECONDS");
    if (!seconds)
        return;
    const UINT menuTime = static_cast<UINT>(std::max(1, std::atoi(seconds) - 2)) * 1000;
    SetTimer(nullptr, 0, menuTime, [](HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        EndMenu();
    });
    PostMessageW(mainWindow, WM_SYSCOMMAND, SC_KEYMENU, 'p');
    velkast::testing::HoldSceneOnScreen();
}

class BuilderBuildsInIde : public BuilderIdeTest {
protected:
    void SetUp() override
    {
        // The options a user's first run leaves: MinGW, with the tool,
        // library and include folders of the builder's folder.
        std::ofstream(BuilderFolder() / L"CBUILDER.INI", std::ios::binary)
            << "[General]\r\nCompiler=MINGW\r\nExePath=" << CBUILDER_TOOLS_DIR << "\r\nLibPath="
            << CBUILDER_MINGW_LIB_DIR << "\r\nIncludePath=" << CBUILDER_MINGW_INCLUDE_DIR << "\r\n";
        BuilderIdeTest::SetUp();
        output.Load();
    }

    void TearDown() override
    {
        output.Unload();
        BuilderIdeTest::TearDown();
        std::error_code ignored;
        fs::remove(BuilderFolder() / L"CBUILDER.INI", ignored);
    }

    // The hello project of the builder's test data, saved and closed.
    fs::path HelloProject()
    {
        const fs::path source = fs::path(CBUILDER_TEST_DATA) / L"hello";
        fs::copy(source, folder, fs::copy_options::recursive);
        const fs::path project = folder / L"hello.vkp";
        CallMember(Tree(), L"NewProject", {Variant(project.wstring()), Variant(0L), Variant(0L)});
        const Variant filesValue = GetMember(Tree(), L"files");
        IDispatch* files = ObjectOf(filesValue);
        const struct { const wchar_t* name; short type; } added[] = {
            {L"stdafx.cpp", 1}, {L"main.cpp", 1}, {L"greeting.cpp", 1}, {L"stdafx.h", 2}, {L"app\\greeting.h", 2}};
        for (const auto& file : added)
            CallMember(files, L"Add", {Variant((folder / file.name).wstring()), Variant(file.type)});
        CallMember(Tree(), L"Save");
        CallMember(Tree(), L"CloseProject");
        return project;
    }

    std::vector<std::wstring> BuildRows()
    {
        std::vector<std::wstring> rows;
        for (long row = 1; row <= output.lstView.ItemCount(); ++row)
            rows.push_back(output.lstView.ListItems(row).Text());
        return rows;
    }

    // The number (from 1) of the first Build pane row that holds text; 0 when none does.
    long RowHolding(const std::wstring& text)
    {
        const std::vector<std::wstring> rows = BuildRows();
        for (size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].find(text) != std::wstring::npos)
                return static_cast<long>(row) + 1;
        }
        return 0;
    }

    bool Finished()
    {
        const std::vector<std::wstring> rows = BuildRows();
        return !rows.empty() && rows.back() == L"Finish.";
    }

    frmOutput output;
};

TEST_F(BuilderBuildsInIde, BuildFromTheProjectMenuPrintsItsLinesInOrder)
{
    ASSERT_TRUE(main.OpenProject(HelloProject().wstring()));
    ASSERT_TRUE(main.mnuUserProject.Exists(7));
    main.mnuUserProject(1).Click();

    // While make runs.
    main.mnuProject.Click();
    EXPECT_FALSE(main.mnuUserProject(1).Enabled()) << "Build";
    EXPECT_TRUE(main.mnuUserProject(7).Enabled()) << "Stop";

    ASSERT_TRUE(WaitUntil([&] { return Finished(); }, std::chrono::seconds(180)));
    const std::vector<std::wstring> rows = BuildRows();
    std::wstring all;
    for (const std::wstring& row : rows)
        all += row + L"\n";
    const std::wstring inOrder[] = {L"Saving all files...",
                                    L"Creating OLE types...",
                                    L"--------------- MINGW32-Debug ---------------",
                                    L"Compressing form files...",
                                    L"---> Executing make -f MingwMakefile cfg=\"MINGW32-Debug\" <---",
                                    L"Compiling...",
                                    L"g++ -g -fvtable-thunks -Wunused -Wsign-compare -Wshadow -c main.cpp -o Debug/main.o",
                                    L"Finish."};
    size_t at = 0;
    for (const std::wstring& expected : inOrder) {
        const size_t found = all.find(expected + L"\n", at);
        ASSERT_NE(found, std::wstring::npos) << com::AnsiFromWide(expected) << " in\n" << com::AnsiFromWide(all);
        at = found + expected.size();
    }
    EXPECT_TRUE(fs::exists(folder / L"Debug" / L"hello.EXE")) << com::AnsiFromWide(all);

    // Once make ended the answers swap back.
    main.mnuProject.Click();
    EXPECT_TRUE(main.mnuUserProject(1).Enabled());
    EXPECT_FALSE(main.mnuUserProject(7).Enabled());
}

TEST_F(BuilderBuildsInIde, RunWithASourceErrorStartsNothingAndGccsLineOpensTheSource)
{
    const fs::path project = HelloProject();
    std::ofstream(folder / L"main.cpp", std::ios::binary)
        << "#include \"stdafx.h\"\r\n\r\nint main()\r\n{\r\n    return missing;\r\n}\r\n";
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    main.mnuUserProject(4).Click();
    ASSERT_TRUE(WaitUntil([&] { return RowHolding(L"Process exit code is 2 - can not start") != 0; },
                          std::chrono::seconds(180)));
    EXPECT_FALSE(fs::exists(folder / L"Debug" / L"hello.EXE"));

    // gcc's message, double-clicked, comes back to the builder as event 132,
    // which opens the file at the message's line.
    const long message = RowHolding(L"main.cpp:5:");
    ASSERT_NE(message, 0);
    output.lstView.ListItems(message).SetSelected(true);
    output.lstView_DblClick();
    documents::frmDocument* code = nullptr;
    EXPECT_TRUE(WaitUntil(
        [&] {
            code = documents::Documents().GetDoc((folder / L"main.cpp").wstring(), false);
            return code && code->LineNum() == 5;
        },
        std::chrono::seconds(10)));
    HoldSceneWithTheProjectMenuOpen(main.hWnd());
}

} // namespace
} // namespace velkast::shell::testing
