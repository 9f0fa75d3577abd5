/*
 * Starts a program as a new process and answers its id, keeping no handle to it.
 */
#include "mdlStartProgram.h"

#include "RunStart.h"

namespace tracewin {

DWORD ExecCmd(const std::wstring& program, const std::wstring& folder, const std::wstring& parameters,
              bool debugChildren)
{
    // CreateProcessW may write into the command line it is given, so it gets a buffer of its own.
    std::wstring commandLine = ExecCommandLine(program, parameters);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CreationFlags(debugChildren), nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

} // namespace tracewin
