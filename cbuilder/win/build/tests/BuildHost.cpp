// The frame of the build console's and the build commands' tests.
#include "BuildHost.h"

#include "CodeScanProject.h"

#include "Application.h"

#include <windows.h>

#include <filesystem>

namespace cbuilder::win::testing {

// Builds and takes down the frame each test runs in, and offers helpers for real processes. Runs
// are asynchronous, so a test pumps messages with WaitFor; a recorder is installed under the
// program's name first, and RecordOf later reads the file it wrote beside itself.
void BuildHostTest::SetUp()
{
    BuilderTest::SetUp();
    console_ = std::make_unique<frmConsole>(library_);
    console_->Load();
    for (TextOutput* runner : {&console_->console, &console_->rcConsole})
        runner->SetBuilderFolder(builderFolder);
    console_->m_docs = BuildDocuments(&pane_);
    build_ = std::make_unique<mdlBuild>(library_, *console_, &pane_, control_.Object());
}

void BuildHostTest::TearDown()
{
    // build_ refers to console_, so it goes first; a process still running is stopped before its
    // window is unloaded.
    build_.reset();
    if (console_->console.IsRunning())
        console_->console.StopProgram();
    console_->Unload();
    console_.reset();
    BuilderTest::TearDown();
}

bool BuildHostTest::WaitFor(const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > 120000)
            return false;
        velkast::forms::DoEvents();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

std::string BuildHostTest::InstallRecorder(const std::string& name)
{
    const std::string program = Path(name);
    std::filesystem::create_directories(std::filesystem::path(program).parent_path());
    EXPECT_TRUE(CopyFileA(RECORDING_PROGRAM, program.c_str(), FALSE)) << program;
    return program;
}

std::optional<BuildHostTest::Record> BuildHostTest::RecordOf(const std::string& program, bool waitForIt)
{
    const std::string recordFile = program + ".txt";
    // Both lines must be complete, as the file may be read while it is still being written.
    auto written = [&] {
        const std::string content = ReadFile(recordFile);
        return content.size() > 2 && content.substr(content.size() - 2) == "\r\n" &&
               content.find("\r\n") != content.size() - 2;
    };
    if (waitForIt)
        WaitFor([&] { return written(); });
    if (!written())
        return std::nullopt;
    const std::string content = ReadFile(recordFile);
    const std::size_t firstEnd = content.find("\r\n");
    // The 4 takes off the two line ends: for "C:\a" and "x.exe -v" the size is 16 and firstEnd 4,
    // so the command line is the 8 characters from offset 6.
    return Record{content.substr(0, firstEnd), content.substr(firstEnd + 2, content.size() - firstEnd - 4)};
}

} // namespace cbuilder::win::testing
