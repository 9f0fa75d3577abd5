// Reading what a debugged process hands its debugger: its debug strings,
// from its own memory, and the names of the files its events bring.
#pragma once

#include <windows.h>

#include <string>

namespace tracehook {

// The debug string of the event, read through the handle of the process
// that sent it: no more characters than maxChars, whatever length the
// program reports, and a UTF-16 string turned into ANSI text.
std::string ReadDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info, long maxChars);

// The full name of an open file as ANSI text; "" when it cannot be told.
std::string FileNameOf(HANDLE file);

// Whether the system closes the handles of a debugged process and its
// threads when their exit event is continued (Windows does); Wine leaves
// them to the debugger.
bool SystemClosesDebugHandles();

} // namespace tracehook
