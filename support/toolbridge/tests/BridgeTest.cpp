// The tool bridge under Wine: what a Linux tool receives from a Windows
// caller, what the caller gets back, and what is left after a stop.
#include "ProcessStart.h"
#include "Programs.h"
#include "UniqueHandle.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using velkast::testing::QuoteArgument;
using velkast::testing::RunCapturingOutput;

const std::wstring tools = BRIDGE_TOOLS;

std::wstring Tool(const wchar_t* name)
{
    return QuoteArgument(tools + L"\\" + name + L".exe");
}

std::string UnixPathOf(const std::wstring& windowsPath)
{
    using Function = char*(CDECL*)(const wchar_t*);
    // wine_get_unix_file_name is an export of Wine's kernel32 that Windows does not have, so it is
    // looked up at run time instead of linked. The step through void* avoids a compiler warning
    // about casting between unlike function types.
    auto unixName = reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName(windowsPath.c_str());
    // Wine allocates the name on the process heap, so it is copied first and then given back with
    // HeapFree. A null name gives an empty text.
    std::string path = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}

TEST(ToolBridge, ArgumentsArriveAsTheyWereGiven)
{
    // These would change on the way if a layer took them as its own syntax: /bin/sh would expand
    // $HOME, `id` and * and split at ; & and |, while the quote and the last backslash test the
    // Windows rules for quoting a command line.
    const std::wstring arguments[] = {L"with blank", L"quote\"d", L"it's", L"$HOME", L"`id`", L"a;b",
                                      L"a&b",        L"a|b",      L"two\nlines", L"back\\slash\\", L"*"};
    std::wstring commandLine = Tool(L"printargs");
    for (const std::wstring& argument : arguments)
        commandLine += L" " + QuoteArgument(argument);
    const auto run = RunCapturingOutput(commandLine);
    EXPECT_EQ(run.exitCode, 0);
    // printargs writes its folder and variables after the arguments, so only the text before
    // "dir=" is compared.
    EXPECT_EQ(run.output.substr(0, run.output.find("dir=")),
              "[with blank]\n[quote\"d]\n[it's]\n[$HOME]\n[`id`]\n[a;b]\n[a&b]\n[a|b]\n[two\nlines]\n"
              "[back\\slash\\]\n[*]\n");
}

TEST(ToolBridge, ExitCodesPass)
{
    for (long code : {0L, 1L, 2L, 77L})
        EXPECT_EQ(RunCapturingOutput(Tool(L"exitwith") + L" " + std::to_wstring(code)).exitCode, code);
}

TEST(ToolBridge, PathsFolderAndBuildVariablesArriveInLinuxForm)
{
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"bridge");
    SetEnvironmentVariableW(L"LIBRARY_PATH", (std::wstring(windows) + L";" + folder).c_str());
    SetEnvironmentVariableW(L"MAKE_MODE", L"UNIX");
    SetEnvironmentVariableW(L"VELKAST_NOT_PASSED", L"1");
    // -I stands outside the quotes but joins the quoted folder into one argument, so the path
    // begins at its third character. cfg=Debug has a value that is no path and must arrive
    // unchanged.
    const auto run = RunCapturingOutput(Tool(L"printargs") + L" " + QuoteArgument(windows) + L" -I" +
                                            QuoteArgument(folder) + L" cfg=Debug",
                                        folder);
    // Tests run in one process share its environment, so a variable left set would reach the tools
    // that later tests start.
    SetEnvironmentVariableW(L"LIBRARY_PATH", nullptr);
    SetEnvironmentVariableW(L"VELKAST_NOT_PASSED", nullptr);
    const std::string unixWindows = UnixPathOf(windows);
    const std::string unixFolder = UnixPathOf(folder);
    ASSERT_FALSE(unixWindows.empty());
    EXPECT_EQ(unixWindows.front(), '/');
    EXPECT_NE(run.output.find("[" + unixWindows + "]\n[-I" + unixFolder + "]\n[cfg=Debug]\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("dir=" + unixFolder + "\n"), std::string::npos);
    // The list changes its separator as well as its paths, from ";" to ":". The line break in
    // front makes the name match only at the start of a line.
    EXPECT_NE(run.output.find("\nLIBRARY_PATH=" + unixWindows + ":" + unixFolder + "\n"), std::string::npos);
    EXPECT_NE(run.output.find("\nMAKE_MODE=UNIX\n"), std::string::npos);
    EXPECT_NE(run.output.find("\nLC_ALL=C\n"), std::string::npos);
    // A Linux program sees the environment Wine started with, not the
    // Windows one: only what the bridge passes on arrives.
    EXPECT_EQ(run.output.find("VELKAST_NOT_PASSED"), std::string::npos);
}

std::string FileBytes(const std::wstring& file)
{
    // Binary mode keeps Windows from turning CR LF pairs into LF, which would change sizes and
    // offsets. A file that cannot be opened gives an empty text.
    std::ifstream in{std::filesystem::path(file), std::ios::binary};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The UTF-16 form of an ASCII text, as compiled resources hold names.
std::string Utf16Bytes(const std::string& text)
{
    std::string bytes;
    // Low byte first, then zero: "Zed" becomes Z 0 e 0 d 0. The braces matter, as std::string(c,
    // '\0') would mean c zero bytes.
    for (char c : text)
        bytes += std::string{c, '\0'};
    return bytes;
}

// rc.exe runs windres with the resource compiler's command line; the
// script's own folder is searched for the files it names, as rc does.
TEST(ToolBridge, RcCompilesAScriptWithFoldersInItsOperands)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"bridge-rc");
    const std::wstring compiled = folder + L"\\folders.res";
    // A file left by an earlier run would let the checks below pass though this run wrote nothing.
    DeleteFileW(compiled.c_str());
    const auto run = RunCapturingOutput(Tool(L"rc") + L" /fo " + QuoteArgument(compiled) + L" /i Debug " +
                                            QuoteArgument(std::wstring(BRIDGE_DATA) + L"\\project\\folders.rc"),
                                        folder);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string bytes = FileBytes(compiled);
    EXPECT_NE(bytes.find(Utf16Bytes("MYDATA")), std::string::npos);
    EXPECT_NE(bytes.find(Utf16Bytes("string\\value")), std::string::npos);
    // A script without resources gives a compiled file without resources.
    const auto empty = RunCapturingOutput(Tool(L"rc") + L" /fo " + QuoteArgument(compiled) + L" " +
                                              QuoteArgument(std::wstring(BRIDGE_DATA) + L"\\project\\empty.rc"),
                                          folder);
    EXPECT_EQ(empty.exitCode, 0) << empty.output;
    // 32 bytes are the one empty resource that opens a compiled file even when nothing follows it.
    // The first script was compiled to the same name, so the size also shows that its content was
    // replaced.
    EXPECT_EQ(FileBytes(compiled).size(), 32u);
}

// rc writes dialogs in script order, windres sorted: the bridge puts them
// back, and leaves no side file in the temporary folder.
TEST(ToolBridge, RcKeepsTheScriptOrderOfDialogs)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"bridge-rc-dialogs");
    const std::wstring compiled = folder + L"\\dialogs.res";
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    const auto sideFiles = [&] {
        std::vector<std::wstring> names;
        for (const auto& entry : std::filesystem::directory_iterator(temporary))
            if (entry.path().extension() == L".dialogs")
                names.push_back(entry.path().filename().wstring());
        return names;
    };
    const std::vector<std::wstring> before = sideFiles();
    const auto run = RunCapturingOutput(Tool(L"rc") + L" /fo " + QuoteArgument(compiled) + L" " +
                                            QuoteArgument(std::wstring(BRIDGE_DATA) + L"\\project\\dialogs.rc"),
                                        folder);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string bytes = FileBytes(compiled);
    const std::size_t about = bytes.find(Utf16Bytes("About"));
    const std::size_t zed = bytes.find(Utf16Bytes("Zed"));
    // The search minds case, so "Hundred" is not found inside "Two hundred", whose h is small.
    const std::size_t hundred = bytes.find(Utf16Bytes("Hundred"));
    const std::size_t twoHundred = bytes.find(Utf16Bytes("Two hundred"));
    // npos is the largest value of its type, so once about is known to be found, the chain
    // twoHundred < zed < hundred < about can hold only if the other three were found too.
    ASSERT_NE(about, std::string::npos);
    EXPECT_LT(twoHundred, zed);
    EXPECT_LT(zed, hundred);
    EXPECT_LT(hundred, about);
    EXPECT_EQ(sideFiles(), before);
}

TEST(ToolBridge, RcSearchesTheIncludeVariable)
{
    const std::wstring project = std::wstring(BRIDGE_DATA) + L"\\project";
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"bridge-rc-include");
    const std::wstring command = Tool(L"rc") + L" /fo " + QuoteArgument(folder + L"\\include.res") + L" include.rc";
    // The failure comes first to show that it is the Include variable that lets the second run
    // find the file.
    EXPECT_NE(RunCapturingOutput(command, project).exitCode, 0);
    SetEnvironmentVariableW(L"Include", (std::wstring(BRIDGE_DATA) + L"\\include").c_str());
    const auto run = RunCapturingOutput(command, project);
    SetEnvironmentVariableW(L"Include", nullptr);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ToolBridge, RcReportsErrorsWithANonZeroCode)
{
    const std::wstring project = std::wstring(BRIDGE_DATA) + L"\\project";
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"bridge-rc-error");
    auto run = RunCapturingOutput(
        Tool(L"rc") + L" /fo " + QuoteArgument(folder + L"\\syntax.res") + L" syntax.rc", project);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("syntax.rc:4:"), std::string::npos) << run.output;
    run = RunCapturingOutput(Tool(L"rc") + L" /q syntax.rc", project);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("rc: unknown option /q"), std::string::npos) << run.output;
}

// Waits for a file another process writes, for up to 400 tries 50 ms apart, about 20 seconds. The
// line break at the end is the sign that the number is complete; without it, a read in the middle
// of writing could give 12 for 1234. Returns the text without that line break, or an empty text
// when the tries run out.
std::string ReadWhenThere(const std::wstring& file)
{
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::ifstream in{std::filesystem::path(file)};
        std::ostringstream text;
        text << in.rdbuf();
        if (!text.str().empty() && text.str().back() == '\n')
            return text.str().substr(0, text.str().size() - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

bool LinuxProcessIsGone(const std::string& pid)
{
    // Wine maps Z: to the Linux root by default, so /proc, which has a folder for each process,
    // can be asked through the Windows API. A process number is all digits, so widening it
    // character by character is enough.
    const std::wstring proc = L"Z:\\proc\\" + std::wstring(pid.begin(), pid.end());
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (GetFileAttributesW(proc.c_str()) == INVALID_FILE_ATTRIBUTES)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(ToolBridge, AStopEndsTheToolAndItsChildren)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"bridge-stop");
    // Numbers an earlier run left would be read as this run's.
    DeleteFileW((folder + L"\\tool.pid").c_str());
    DeleteFileW((folder + L"\\child.pid").c_str());
    std::wstring commandLine = Tool(L"sleeper");
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(velkast::testing::StartProcess(commandLine, folder.c_str(), startup, process, false,
                                               CREATE_NEW_PROCESS_GROUP));
    velkast::win32::UniqueHandle processHandle(process.hProcess);
    velkast::win32::UniqueHandle threadHandle(process.hThread);
    const std::string tool = ReadWhenThere(folder + L"\\tool.pid");
    const std::string child = ReadWhenThere(folder + L"\\child.pid");
    ASSERT_FALSE(tool.empty());
    ASSERT_FALSE(child.empty());
    // Seen while the tool runs, this proves that /proc can be reached from here; otherwise the
    // checks after the stop would pass on a path that never existed.
    EXPECT_NE(GetFileAttributesW((L"Z:\\proc\\" + std::wstring(tool.begin(), tool.end())).c_str()),
              INVALID_FILE_ATTRIBUTES);
    // TerminateProcess lets the process run no more code of its own, so the bridge's Windows
    // program cannot clean up after this call.
    TerminateProcess(processHandle.Get(), 1);
    WaitForSingleObject(processHandle.Get(), INFINITE);
    EXPECT_TRUE(LinuxProcessIsGone(tool));
    EXPECT_TRUE(LinuxProcessIsGone(child));
}

} // namespace
