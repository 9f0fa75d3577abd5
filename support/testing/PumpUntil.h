// Waiting for a condition in a test while the thread's window messages run,
// through the forms layer as the program's message loop runs them (key
// previews and dialog keys included). Header only, for the programs that
// link the forms layer.
#pragma once

#include "Application.h"

#include <windows.h>

#include <functional>

namespace velkast::testing {

// Runs the messages until done() holds or the time (ten seconds unless
// given) went by; answers done().
inline bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 10000)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        velkast::forms::DoEvents();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

} // namespace velkast::testing
