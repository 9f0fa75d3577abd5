// A MinGW project built from the real IDE's Project menu under Wine: the
// builder's Build item runs make through Runwrap and the tool bridge, the
// Build pane shows the build's lines in order, and while make runs the IDE
// is told Build is disabled and Stop enabled.
#include "BuilderBuildFixture.h"
#include "StartUp.h"
#include "clsDocuments.h"
#include "frmDocument.h"

#include "DialogResponder.h"
#include "SceneHold.h"

#include <algorithm>
#include <vector>
#include <cstdlib>

namespace velkast::shell::testing {
namespace {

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

class BuilderBuildsInIde : public BuilderBuildTest {};

// The Linux path of a file, as a shell on the Linux side names it.
std::wstring LinuxPath(const fs::path& file)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        return {};
    char* name = unixName(file.c_str());
    const std::wstring path = com::WideFromAnsi(name);
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), towlower);
    return text;
}

// The project given on the command line as a Linux path takes the road File
// > Open takes: the same Windows path in the project and the recent files,
// and a build that finds its makefile.
TEST_F(BuilderBuildsInIde, AProjectGivenAsALinuxPathIsTheProjectFileOpenGives)
{
    const fs::path project = HelloProject();
    const std::wstring linuxPath = LinuxPath(project);
    ASSERT_EQ(linuxPath.rfind(L"/", 0), 0u);
    velkast::testing::DialogResponder responder(L"");
    ParseCommandLine(linuxPath);
    EXPECT_EQ(Lower(workspace.ProjectFileName()), Lower(project.wstring()));

    ASSERT_TRUE(RunToTheEnd(1)) << BuildText();
    EXPECT_NE(RowHolding(L"---> Executing make -f MingwMakefile"), 0) << BuildText();
    EXPECT_TRUE(fs::exists(folder / L"Debug" / L"hello.EXE")) << BuildText();
    EXPECT_TRUE(responder.Boxes().empty()) << com::AnsiFromWide(responder.Boxes().front().text);

    // Opened again as File > Open gives it, the project keeps its one entry.
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    std::vector<std::wstring> entries;
    for (long entry = 1; entry <= main.m_MRU.count(); ++entry)
        entries.push_back(Lower(main.m_MRU.FileName(entry)));
    EXPECT_EQ(std::count(entries.begin(), entries.end(), Lower(project.wstring())), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), Lower(linuxPath)), 0);
}

TEST_F(BuilderBuildsInIde, BuildFromTheProjectMenuPrintsItsLinesInOrder)
{
    ASSERT_TRUE(main.OpenProject(HelloProject().wstring()));
    ASSERT_TRUE(main.mnuUserProject.Exists(7));
    main.mnuUserProject(1).Click();

    // While make runs.
    main.mnuProject.Click();
    EXPECT_FALSE(main.mnuUserProject(1).Enabled()) << "Build";
    EXPECT_TRUE(main.mnuUserProject(7).Enabled()) << "Stop";

    ASSERT_TRUE(WaitUntil([&] { return Finished(); }, kBuildTime));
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
                                    L"g++ -g -Wunused -Wsign-compare -Wshadow -c main.cpp -o Debug/main.o",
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
                          kBuildTime));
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
