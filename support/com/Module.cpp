/*
 * Keeps one module handle and one lock count, shared by the whole server.
 */
#include "Module.h"

namespace velkast::com {

namespace {
HINSTANCE moduleInstance = nullptr;
LONG lockCount = 0;
} // namespace

BOOL ServerDllMain(HINSTANCE instance, DWORD reason)
{
    if (reason == DLL_PROCESS_ATTACH) {
        moduleInstance = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

HINSTANCE ModuleInstance()
{
    return moduleInstance;
}

std::wstring ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A null handle, when none was recorded, yields the path of the running program.
        const DWORD length = GetModuleFileNameW(moduleInstance, path.data(), static_cast<DWORD>(path.size()));
        // A cut-off path returns the full buffer size: 260 from a buffer of 260 means another try
        // with 520.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void LockModule()
{
    InterlockedIncrement(&lockCount);
}

void UnlockModule()
{
    InterlockedDecrement(&lockCount);
}

bool ModuleIsLocked()
{
    return InterlockedCompareExchange(&lockCount, 0, 0) != 0;
}

} // namespace velkast::com
