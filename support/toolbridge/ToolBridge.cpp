// The tool bridge: a Windows program that, copied under the name of a tool
// (make.exe, gcc.exe, g++.exe, windres.exe), runs the Linux tool of that name
// under Wine; named rc.exe, it runs the Linux wrapper rc, windres with rc's
// command line turned into windres's. The caller's arguments, current folder
// and build variables are handed over in Linux form, the tool's output is copied to the bridge's
// standard output as it grows, and the tool's exit code is the bridge's. For
// rc the compiled file is made what rc writes once windres has succeeded:
// its dialogs in script order, their predefined classes as atoms.
// Stopping the bridge (a console control event, or ending its process) ends
// the tool's whole process group.
#include "BridgeScript.h"
#include "DialogClassAtoms.h"
#include "DialogOrder.h"
#include "RcCommandLine.h"
#include "WineUnix.h"

#include "UniqueHandle.h"

#include <windows.h>

#include <cwctype>
#include <string>
#include <vector>

// The arguments reach the tool as the caller wrote them: the C run-time
// must not expand wildcards in them.
extern "C" {
int _dowildcard = 0;
}

namespace {

using namespace velkast::toolbridge;
using velkast::win32::UniqueHandle;

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::wstring ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The Linux tool a copy of the bridge stands for: its own name without ".exe".
std::string ToolName(const std::wstring& modulePath)
{
    std::wstring name = modulePath.substr(modulePath.find_last_of(L"\\/") + 1);
    if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".exe") == 0)
        name.resize(name.size() - 4);
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(std::towlower(c));
    return Utf8(name);
}

std::wstring CurrentFolder()
{
    DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    folder.resize(GetCurrentDirectoryW(size, folder.data()));
    return folder;
}

std::wstring TemporaryFile(const wchar_t* extension)
{
    wchar_t folder[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, folder);
    return std::wstring(folder) + L"toolbridge-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(GetTickCount64()) + extension;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path)
{
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > 0x7FFFFFFF)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                           read != bytes.size()))
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes)
{
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// The compiled file as rc writes it: its dialogs in the order the side file
// lists them, their predefined classes as atoms. False when the file was
// there but could not be written back.
bool WriteAsRcDoes(const std::wstring& compiledFile, const std::wstring& sideFile)
{
    const std::optional<std::string> order = ReadWholeFile(sideFile);
    const std::optional<std::string> compiled = ReadWholeFile(compiledFile);
    if (!order || !compiled)
        return true;
    const std::optional<std::string> withAtoms = WithPredefinedClassAtoms(*compiled);
    const std::optional<std::string> ordered =
        withAtoms ? WithDialogsInOrder(*withAtoms, ReadDialogOrder(*order)) : std::nullopt;
    return !ordered || *ordered == *compiled || WriteWholeFile(compiledFile, *ordered);
}

std::optional<std::wstring> Variable(const std::string& name)
{
    const std::wstring wideName = Wide(name);
    DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), size));
    return value;
}

struct Run {
    std::vector<std::string> argv;
    int exitCode = 127;
};

DWORD WINAPI RunTool(void* parameter)
{
    Run& run = *static_cast<Run*>(parameter);
    run.exitCode = RunLinuxProgram(run.argv);
    return 0;
}

// Copies what the tool wrote since the last call to the standard output.
void CopyNewOutput(HANDLE output, HANDLE target)
{
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(output, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        DWORD written = 0;
        WriteFile(target, buffer, read, &written, nullptr);
    }
}

void Report(const char* text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(strlen(text)), &written, nullptr);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (!RunningUnderWine()) {
        Report("toolbridge: Linux tools can only be run under Wine\r\n");
        return 127;
    }
    const std::wstring modulePath = ModulePath();
    const std::wstring moduleFolder = modulePath.substr(0, modulePath.find_last_of(L"\\/"));
    const std::wstring outputName = TemporaryFile(L".out");
    std::wstring dialogOrderName;
    std::wstring compiledFile;
    const UnixPathOf unixPath = [](const std::string& windowsPath) { return UnixPath(Wide(windowsPath)); };

    BridgeRequest request;
    request.tool = ToolName(modulePath);
    for (int index = 1; index < argc; ++index)
        request.arguments.push_back(Utf8(argv[index]));
    if (request.tool == "rc") {
        WindresCommand windres = WindresArgumentsForRc(request.arguments, Utf8(Variable("Include").value_or(L"")));
        if (!windres.error.empty()) {
            Report((windres.error + "\r\n").c_str());
            return 1;
        }
        request.arguments = windres.arguments;
        compiledFile = Wide(windres.output);
        dialogOrderName = TemporaryFile(L".dialogs");
    }
    std::optional<std::string> folder = UnixPath(CurrentFolder());
    std::optional<std::string> wrappers = UnixPath(moduleFolder + L"\\linux");
    UniqueHandle output(CreateFileW(outputName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    std::optional<std::string> outputFile = UnixPath(outputName);
    if (!folder || !wrappers || !output || !outputFile) {
        Report("toolbridge: the current folder or a temporary file has no Linux name\r\n");
        return 127;
    }
    request.folder = *folder;
    request.wrapperFolder = *wrappers;
    request.outputFile = *outputFile;
    if (!dialogOrderName.empty())
        request.dialogOrderFile = UnixPath(dialogOrderName).value_or("");
    for (const std::string& name : PassedVariables())
        if (std::optional<std::wstring> value = Variable(name))
            request.environment.emplace_back(name, Utf8(*value));

    Run run{{"setsid", "/bin/sh", "-c", BridgeScript(request, unixPath)}};
    UniqueHandle thread(CreateThread(nullptr, 0, RunTool, &run, 0, nullptr));
    if (!thread) {
        Report("toolbridge: cannot start the tool\r\n");
        return 127;
    }
    HANDLE standardOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    while (WaitForSingleObject(thread.Get(), 20) == WAIT_TIMEOUT)
        CopyNewOutput(output.Get(), standardOutput);
    CopyNewOutput(output.Get(), standardOutput);
    output.Close();
    DeleteFileW(outputName.c_str());
    if (dialogOrderName.empty())
        return run.exitCode;
    const bool restored = run.exitCode != 0 || WriteAsRcDoes(compiledFile, dialogOrderName);
    DeleteFileW(dialogOrderName.c_str());
    if (!restored) {
        Report("rc: cannot write the compiled file\r\n");
        return 1;
    }
    return run.exitCode;
}
