// Finding the dialogs and message boxes that the test program itself (or a
// program it started) shows, so that a test can answer them by message.
#pragma once

#include <windows.h>

namespace velkast::testing {

// A shown dialog or message box of this process with the title (other test programs
// may show boxes on the same desktop at the same time); null when none is up.
HWND FindOwnBox(const wchar_t* title);

// The same for a box that another process shows, such as a program the test started.
HWND FindProcessBox(DWORD process, const wchar_t* title);

} // namespace velkast::testing
