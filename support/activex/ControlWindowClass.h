// ControlWindowClass: the window class of the controls of one module,
// registered while any of their windows exists, so that no class outlives
// the module whose window procedure it names.
#pragma once

#include <windows.h>

namespace velkast::activex {

// Registers the class on first use; answers its name, or null on failure.
const wchar_t* AcquireControlWindowClass(WNDPROC procedure);
// Unregisters the class when its last window has gone.
void ReleaseControlWindowClass();

} // namespace velkast::activex
