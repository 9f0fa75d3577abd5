// The frame of the project wizards' tests under Wine.
#include "ProjectWizardFixture.h"

#include "CCompiler.h"
#include "mdlBuild.h"

#include "Bstr.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace cbuilder::win::testing {

using velkast::com::WideFromAnsi;

namespace {

// The visible top-level window of a process, once it shows one.
HWND WaitForWindowOf(DWORD processId)
{
    struct Search {
        DWORD processId;
        HWND found;
    } search = {processId, nullptr};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!search.found && std::chrono::steady_clock::now() < end) {
        EnumWindows(
            [](HWND window, LPARAM parameter) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(parameter);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == s.processId && IsWindowVisible(window))
                    s.found = window;
                return !s.found;
            },
            reinterpret_cast<LPARAM>(&search));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return search.found;
}

} // namespace

void ProjectWizardTest::SetUp()
{
    BuilderTest::SetUp();
    projectFolder_ = Path("new project #1\\");
    std::filesystem::create_directories(projectFolder_);
    SetCompilerOption("MINGW");
}

velkast::testing::CapturedRun ProjectWizardTest::BuildProject()
{
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
    const std::string configuration = compiler->LoadDefaultConfig();
    // As the build command: the tool folder, with the compiler's run-time
    // libraries, becomes the path, which the programs started later inherit.
    compiler->BeforeCompile();
    return velkast::testing::RunCapturingOutput(WideFromAnsi(compiler->MakeCommand + " cfg=\"" + configuration + "\""),
                                                WideFromAnsi(projectFolder_));
}

std::wstring ProjectWizardTest::RunFormProgram(const std::string& program)
{
    STARTUPINFOW startup = {sizeof(startup)};
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"\"" + WideFromAnsi(program) + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        WideFromAnsi(projectFolder_).c_str(), &startup, &process)) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }
    CloseHandle(process.hThread);
    std::wstring caption;
    if (HWND window = WaitForWindowOf(process.dwProcessId)) {
        wchar_t text[256] = {};
        GetWindowTextW(window, text, 256);
        caption = text;
        HWND close = FindWindowExW(window, nullptr, nullptr, L"Close");
        EXPECT_TRUE(close);
        PostMessageW(close ? close : window, close ? BM_CLICK : WM_CLOSE, 0, 0);
    } else {
        ADD_FAILURE() << program << " shows no window";
        TerminateProcess(process.hProcess, 1);
    }
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    CloseHandle(process.hProcess);
    return caption;
}

} // namespace cbuilder::win::testing
