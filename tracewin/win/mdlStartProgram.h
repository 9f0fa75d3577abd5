// mdlStartProgram: starts the program of a run under the debugging
// interface, on the thread that will wait for its events.
#pragma once

#include <windows.h>

#include <string>

namespace tracewin {

// Starts the program with its parameters in the folder (the console's own
// when ""), its children debugged too when asked, in a console of its own,
// inheriting the console's handles and environment. Answers its process id,
// 0 when it could not be started.
DWORD ExecCmd(const std::wstring& program, const std::wstring& folder, const std::wstring& parameters,
              bool debugChildren);

} // namespace tracewin
