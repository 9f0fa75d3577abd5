// TracehookLibrary: the Tracehook DLL, loaded by its full path from the
// console's own folder and kept loaded, and its three routines.
#pragma once

#include <windows.h>

namespace tracewin {

class TracehookLibrary {
public:
    // Loads the DLL when it is not loaded yet; false when it or one of its
    // routines is missing.
    bool Load();

    long GetTimeout() const { return getTimeout_(); }
    void SetTimeout(long milliseconds) const { setTimeout_(milliseconds); }
    long WaitForEvent(long processId, long maxChars, char* text, long* eventCode) const
    {
        return waitForEvent_(processId, maxChars, text, eventCode);
    }

private:
    using GetTimeoutRoutine = long(WINAPI*)();
    using SetTimeoutRoutine = void(WINAPI*)(long);
    using WaitForEventRoutine = long(WINAPI*)(long, long, char*, long*);

    HMODULE module_ = nullptr;
    GetTimeoutRoutine getTimeout_ = nullptr;
    SetTimeoutRoutine setTimeout_ = nullptr;
    WaitForEventRoutine waitForEvent_ = nullptr;
};

} // namespace tracewin
