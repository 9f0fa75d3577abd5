// How a run starts its program: the command line, the folder it runs in,
// and the creation flags of the debugging interface.
#pragma once

#include <string>

namespace tracewin {

// DEBUG_PROCESS | CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS: the program's
// children are debugged too.
constexpr unsigned long kDebugWithChildren = 0x31;
// DEBUG_ONLY_THIS_PROCESS | CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS.
constexpr unsigned long kDebugProgramOnly = 0x32;

unsigned long CreationFlags(bool debugChildren);

// The program, in double quotes when it holds a blank and is not quoted
// already (unquoted, "C:\My Projects\app.exe" would start "C:\My.exe" when
// that exists), then a blank and the parameters as given, when there are any.
std::wstring ExecCommandLine(const std::wstring& program, const std::wstring& parameters);

// The folder the program runs in: the start folder when one is set, else
// the program's own folder ("" for a bare name: the console's folder then).
std::wstring RunFolder(const std::wstring& startupDir, const std::wstring& program);

} // namespace tracewin
