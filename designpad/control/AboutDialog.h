// The design surface's about dialog: dialog resource 1 of the library,
// shown modally until it is closed.
#pragma once

#include <windows.h>

namespace designpad::win {

void ShowAboutDialog(HINSTANCE library, HWND owner);

} // namespace designpad::win
