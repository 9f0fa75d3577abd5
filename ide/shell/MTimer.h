// The table of running timers: maps the system's timer ids back to their
// CTimer objects and receives the system's ticks.
#pragma once

#include "CTimer.h"

namespace velkast::shell {

constexpr int kTimerPlaces = 100;

// Starts the timer's system timer and enters it in the table; false when
// the system refuses. A full table stops the new system timer again and
// raises RuntimeError 13651 (or-ed with 0x80040000).
bool TimerCreate(CTimer& timer);
// Stops the timer and empties its place; false when it is not in the table.
bool TimerDestroy(CTimer& timer);
// The highest place ever filled.
int TimerTop();

}
