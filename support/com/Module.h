// Module: what a COM server knows of itself: its module handle and path, and
// the lock count that tells whether it may be unloaded.
#pragma once

#include <windows.h>

#include <string>

namespace velkast::com {

// What every server's DllMain does: on attach, records the module handle
// (thread notifications are not wanted).
BOOL ServerDllMain(HINSTANCE instance, DWORD reason);
HINSTANCE ModuleInstance();
// Full path of the server's file, as written into the registry.
std::wstring ModulePath();

// Live objects and IClassFactory::LockServer calls hold the module.
void LockModule();
void UnlockModule();
bool ModuleIsLocked();

} // namespace velkast::com
