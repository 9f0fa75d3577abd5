// Starting a program from a test. Wine now and then fails to start a process
// while the machine is busy: the new process dies as it initialises and
// CreateProcess answers ERROR_INTERNAL_ERROR. That says nothing about the
// program, so the start is tried again a few times in that case, and only in
// that one.
#pragma once

#include <windows.h>

#include <string>

namespace velkast::testing {

// CreateProcessW with no application name, default security and environment;
// folder may be null for this program's current folder.
bool StartProcess(const std::wstring& commandLine, const wchar_t* folder, STARTUPINFOW& startup,
                  PROCESS_INFORMATION& process, bool inheritHandles = false, DWORD creationFlags = 0);

} // namespace velkast::testing
