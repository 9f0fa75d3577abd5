#include "Programs.h"

#include "UniqueHandle.h"

#include <windows.h>

#include <vector>

namespace velkast::testing {

long RunProgram(const std::wstring& commandLine)
{
    std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
    writable.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return -1;
    win32::UniqueHandle processHandle(process.hProcess);
    win32::UniqueHandle threadHandle(process.hThread);
    WaitForSingleObject(processHandle.Get(), INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(processHandle.Get(), &exitCode);
    return static_cast<long>(exitCode);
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
