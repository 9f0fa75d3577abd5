// The system's just-in-time debugger, the default of the builder option
// Debugger.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder {

class OperatingSystem;

// The debugger program of the registry's AeDebug key, or "".
std::string GetSystemDebugger(OperatingSystem& os);
// The program part of an AeDebug command: cut after the character that
// follows ".exe", double quotes removed.
std::string DebuggerProgramOf(std::string_view value);

} // namespace cbuilder
