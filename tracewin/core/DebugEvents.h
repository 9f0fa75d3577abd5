// The debug events as the console and its Tracehook library know them: their
// codes (the debugging interface's event kinds, and the console's own
// "Could not start"), and the marker of the started program's exit.
#pragma once

#include <string>
#include <string_view>

namespace tracewin {

constexpr long kExceptionEvent = 1;
// The console's own code for a program that could not be started.
constexpr long kCouldNotStartEvent = 1;
constexpr long kCreateThreadEvent = 2;
constexpr long kCreateProcessEvent = 3;
constexpr long kExitThreadEvent = 4;
constexpr long kExitProcessEvent = 5;
constexpr long kLoadDllEvent = 6;
constexpr long kUnloadDllEvent = 7;
constexpr long kDebugStringEvent = 8;
constexpr long kRipEvent = 9;

// Begins the text of the started program's exit, followed by its exit code.
constexpr std::string_view kExitMarker = "Exit process 0x";

// Whether an event ends the run: only the exit of a process whose text
// carries the marker, which is the started program's own. A debug string
// holding the marker is shown like any other.
bool EndsRun(long code, std::string_view text);

} // namespace tracewin
