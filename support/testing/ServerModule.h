// Asking an in-process server that the test program has loaded whether it
// could be unloaded now.
#pragma once

#include <windows.h>

namespace velkast::testing {

// The DllCanUnloadNow answer of the loaded module of that name; S_OK when it
// is not loaded (any more), E_FAIL when it has no such export.
HRESULT LoadedServerCanUnloadNow(const wchar_t* moduleName);

} // namespace velkast::testing
