// The timer table and the system's timer callback.
#include "MTimer.h"

#include "RuntimeError.h"

#include <windows.h>

#include <array>

namespace velkast::shell {

namespace {

// Keeps running CTimer objects in a table, so that a system tick, which brings just a timer id,
// reaches its object. TimerCreate takes the first free place, TimerDestroy frees it, and TimerProc
// searches up to the highest place ever filled. The table holds plain pointers, so a timer must be
// destroyed here before its object goes away.
std::array<CTimer*, kTimerPlaces + 1> timerTable{};  // places 1..100
int timerTop = 0;

void CALLBACK TimerProc(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    for (int place = 1; place <= timerTop; ++place) {
        if (timerTable[place] && timerTable[place]->TimerID() == idEvent) {
            timerTable[place]->PulseTimer();
            // Leaves at once, so the table is not read again after a pulse that may have changed
            // it.
            return;
        }
    }
}

}

bool TimerCreate(CTimer& timer)
{
    // Without a window the system chooses the id itself and ignores the 0 passed.
    const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(timer.Interval()), TimerProc);
    if (id == 0) {
        timer.SetTimerID(0);
        timer.SetInterval(0);
        return false;
    }
    timer.SetTimerID(id);
    for (int place = 1; place <= kTimerPlaces; ++place) {
        if (!timerTable[place]) {
            timerTable[place] = &timer;
            // With places 1 to 3 filled, freeing 2 leaves the top at 3, and the next timer takes
            // place 2.
            timerTop = std::max(timerTop, place);
            return true;
        }
    }
    // No place left: a timer nobody could find again would tick for ever.
    KillTimer(nullptr, id);
    timer.SetTimerID(0);
    timer.SetInterval(0);
    throw errors::RuntimeError(static_cast<long>(0x80040000) | 13651, "No more than 10 timers allowed per class");
}

bool TimerDestroy(CTimer& timer)
{
    for (int place = 1; place <= timerTop; ++place) {
        if (timerTable[place] && timerTable[place]->TimerID() == timer.TimerID()) {
            KillTimer(nullptr, timer.TimerID());
            timerTable[place] = nullptr;
            return true;
        }
    }
    return false;
}

int TimerTop() { return timerTop; }

}
