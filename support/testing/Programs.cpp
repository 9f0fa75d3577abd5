/*
 * Runs programs through StartProcess and waits for them without a time limit, so a program that
 * never ends holds up the test. Output is captured through a pipe that is read to its end before
 * the exit code is fetched. The regsvr32 helpers build a command line and share RunProgram.
 */
#include "Programs.h"

#include "ProcessStart.h"
#include "UniqueHandle.h"

#include <windows.h>

#include <string>

namespace velkast::testing {

long RunProgram(const std::wstring& commandLine)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!StartProcess(commandLine, nullptr, startup, process))
        return -1;
    win32::UniqueHandle processHandle(process.hProcess);
    win32::UniqueHandle threadHandle(process.hThread);
    WaitForSingleObject(processHandle.Get(), INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(processHandle.Get(), &exitCode);
    // An exit code of 0xFFFFFFFF also comes out as -1, the answer for a failed start.
    return static_cast<long>(exitCode);
}

CapturedRun RunCapturingOutput(const std::wstring& commandLine, const std::wstring& folder)
{
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return {};
    win32::UniqueHandle reader(readEnd);
    win32::UniqueHandle writer(writeEnd);
    // Both pipe ends were made inheritable; the child needs only the write end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    win32::UniqueHandle input(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                          OPEN_EXISTING, 0, nullptr));
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Get();
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    if (!StartProcess(commandLine, folder.empty() ? nullptr : folder.c_str(), startup, process, true))
        return {};
    win32::UniqueHandle processHandle(process.hProcess);
    win32::UniqueHandle threadHandle(process.hThread);
    // ReadFile reports the end of the pipe once every write handle is closed. Were this one kept
    // open, the loop below would never finish.
    writer.Close();
    CapturedRun run;
    char buffer[4096];
    DWORD read = 0;
    // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
    // would never exit.
    while (ReadFile(reader.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        run.output.append(buffer, read);
    WaitForSingleObject(processHandle.Get(), INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(processHandle.Get(), &exitCode);
    run.exitCode = static_cast<long>(exitCode);
    return run;
}

std::wstring QuoteArgument(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    // The length of the current run of backslashes, held back until the next character shows
    // whether they must be doubled. They are literal unless a quote follows: a\b c keeps its one
    // backslash, while a\"b turns into a\\\"b inside the quotes.
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

long RegisterServer(const std::wstring& serverPath)
{
    return RunProgram(L"regsvr32.exe /s \"" + serverPath + L"\"");
}

long UnregisterServer(const std::wstring& serverPath)
{
    return RunProgram(L"regsvr32.exe /u /s \"" + serverPath + L"\"");
}

std::wstring MakeTemporaryFolder(const std::wstring& name)
{
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    std::wstring folder = std::wstring(temporary) + L"velkast-" + name + L"-" +
                          std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

} // namespace velkast::testing
