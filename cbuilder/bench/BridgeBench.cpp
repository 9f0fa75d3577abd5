// The build half of the tool-bridge benchmark, run under Wine: "prepare"
// writes a MinGW project of 40 sources that include <windows.h> and has the
// MinGW back-end write its makefile and prepare it; "build" cleans it and
// times one build of its Release configuration by make.exe (the tool bridge)
// from the builder's tool folder, started directly; "console" does the same
// through the builder's console runner and Runwrap, as the Build command
// starts it, with every output line delivered; "again" and "console-again"
// time one more make over the built project each way. The shell half is in
// compare-bridge-with-shell.sh.
#include "CCompiler.h"
#include "LibraryState.h"
#include "MemoryProject.h"
#include "MessageBoxes.h"
#include "TextFileBuffer.h"
#include "TextOutput.h"
#include "WindowsSystem.h"
#include "mdlBuild.h"
#include "mdlINIFile.h"

#include "Application.h"
#include "Form.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace cbuilder;

constexpr int sourceCount = 40;
constexpr const char* configuration = "MINGW32-Release";

// The IDE's document manager is not there: status texts go nowhere.
class NoDocuments : public DocumentManager {
public:
    std::unique_ptr<CodeWindow> GetOpenFile(const std::string&) override { return nullptr; }
    void ReleaseForm(const std::string&) override {}
    std::unique_ptr<Editor> GetFile_Saved(const std::string&) override { return nullptr; }
    void PresentHelpFile(std::int32_t, const std::string&) override {}
    void SetStatusText(const std::string&, std::int32_t) override {}
    void PresentToUser(const std::string&, std::int32_t) override {}
    void PrintOutput(const std::string&) override {}
    void ShowOutputWindow() override {}
    void ClearOutputWindow() override {}
    std::int64_t GetMainWindow() override { return 0; }
};

void Write(const std::string& name, const std::string& text)
{
    std::ofstream(name, std::ios::binary) << text;
}

void WriteSources(const std::string& folder, MemoryProject& project)
{
    Write(folder + "stdafx.h", "#ifndef PROJECT_STDAFX_FILE\r\n#define PROJECT_STDAFX_FILE\r\n"
                               "#include <windows.h>\r\n#endif\r\n");
    Write(folder + "stdafx.cpp", "#include \"stdafx.h\"\r\n");
    project.AddStored("stdafx.cpp", FILETYPE_IMPLEMENTATION);
    std::string declarations;
    std::string calls;
    for (int unit = 1; unit < sourceCount - 1; ++unit) {
        const std::string name = "unit" + std::to_string(unit);
        Write(folder + name + ".cpp", "#include \"stdafx.h\"\r\n\r\nint " + name +
                                          "()\r\n{\r\n    return GetSystemMetrics(SM_CXSCREEN) + " +
                                          std::to_string(unit) + ";\r\n}\r\n");
        project.AddStored(name + ".cpp", FILETYPE_IMPLEMENTATION);
        declarations += "int " + name + "();\r\n";
        calls += "    total += " + name + "();\r\n";
    }
    Write(folder + "main.cpp", "#include \"stdafx.h\"\r\n\r\n" + declarations +
                                   "\r\nint main()\r\n{\r\n    int total = 0;\r\n" + calls +
                                   "    return total > 0 ? 0 : 1;\r\n}\r\n");
    project.AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    project.AddStored("stdafx.h", FILETYPE_DEFINITION);
}

void Connect(LibraryState& library, const std::string& folder)
{
    library.builderFolder = folder + "builder";
    library.os = std::make_unique<win::WindowsSystem>();
    library.messages = std::make_unique<win::MessageBoxes>();
    library.documents = std::make_unique<NoDocuments>();
    library.file = std::make_unique<TextFileBuffer>(*library.os);
}

int Prepare(const std::string& folder, const std::string& builderFolder)
{
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::create_directories(folder + "builder");
    fs::copy(builderFolder + "\\galery", folder + "builder\\galery", fs::copy_options::recursive);
    LibraryState library;
    Connect(library, folder);
    auto project = std::make_unique<MemoryProject>(folder + "bench.vkp");
    WriteSources(folder, *project);
    library.projectTree = std::move(project);
    SaveOption(library, OPTION_COMPILER, std::string("MINGW"));
    SaveOption(library, OPTION_EXEPATH, builderFolder + "\\tools");
    SaveOption(library, OPTION_LIBPATH, builderFolder + "\\mingw\\lib");
    SaveOption(library, OPTION_INCLUDEPATH, builderFolder + "\\mingw\\include");
    if (MakeMakefile(library).empty())
        return 1;
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    compiler->LoadConfig(library.SettingsFileName(), configuration);
    compiler->BeforeCompile();
    return 0;
}

// Runs make.exe with the configuration (and a target) in the project
// folder, its output discarded.
DWORD RunMake(const std::string& folder, const std::string& target)
{
    std::string commandLine = "make -f MingwMakefile cfg=\"" + std::string(configuration) + "\" " + target;
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    HANDLE discard = CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inheritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = discard;
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        folder.c_str(), &startup, &process);
    CloseHandle(discard);
    if (!started)
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

// The hidden window that holds the console runner, as the builder's console
// window does.
class frmBenchConsole : public velkast::forms::Form {
public:
    frmBenchConsole() : Form(L"frmBenchConsole", {L"Form1", 0, 0, 3000, 3000}) {}

    win::TextOutput console;

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override
    {
        return {{&console, L"console", L"", 0, 0, 480, 480}};
    }
};

// Runs make with the configuration through the console runner (Runwrap in
// the builder's folder) in the project folder, as the Build command does,
// and lets the messages run until its end; the lines are counted.
DWORD RunMakeThroughConsole(const std::string& folder, const std::string& builderFolder)
{
    frmBenchConsole window;
    window.Load();
    window.console.SetBuilderFolder(builderFolder);
    bool ended = false;
    int lines = 0;
    window.console.Events.TextOut = [&lines](const std::string&) { ++lines; };
    window.console.Events.EndProgram = [&ended] { ended = true; };
    const std::string commandLine = "make -f MingwMakefile cfg=\"" + std::string(configuration) + "\"";
    if (!window.console.StartProgram(commandLine, folder))
        return 127;
    while (!ended) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
        velkast::forms::DoEvents();
    }
    std::fprintf(stderr, "%d lines of output\n", lines);
    const DWORD exitCode = static_cast<DWORD>(window.console.ExitCode());
    window.Unload();
    return exitCode;
}

int Build(const std::string& folder, const std::string& builderFolder, bool fromClean, bool throughConsole)
{
    LibraryState library;
    Connect(library, folder);
    library.projectTree = std::make_unique<MemoryProject>(folder + "bench.vkp");
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    compiler->LoadConfig(library.SettingsFileName(), configuration);
    compiler->BeforeCompile();
    if (fromClean && RunMake(folder, "clean") != 0)
        return 1;
    const auto start = std::chrono::steady_clock::now();
    const DWORD exitCode = throughConsole ? RunMakeThroughConsole(folder, builderFolder) : RunMake(folder, "");
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%.2f\n", seconds.count());
    return exitCode == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc == 4 ? argv[1] : "";
    if (command == "prepare")
        return Prepare(argv[2], argv[3]);
    if (command == "build" || command == "again" || command == "console" || command == "console-again")
        return Build(argv[2], argv[3], command == "build" || command == "console",
                     command == "console" || command == "console-again");
    std::fprintf(stderr, "usage: cbuilder_bench prepare|build|again|console|console-again <project folder\\> "
                         "<builder's folder>\n");
    return 2;
}
