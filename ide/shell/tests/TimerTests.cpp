// Timers without a window: ticks, interval changes and a full table.
#include "CTimer.h"
#include "MTimer.h"

#include "Application.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <array>

using namespace velkast::shell;

namespace {

// Pumps messages for up to 400 rounds of 10 ms, about four seconds, and gives up silently, so the
// caller must check the count itself.
void WaitForTicks(const int& ticks, int wanted)
{
    for (int round = 0; round < 400 && ticks < wanted; ++round) {
        Sleep(10);
        velkast::forms::DoEvents();
    }
}

}

TEST(Timers, TicksRaiseThatTimeUntilTheIntervalIsZero)
{
    CTimer timer;
    int ticks = 0;
    timer.ThatTime = [&] { ++ticks; };
    timer.SetInterval(20);
    const auto firstId = timer.TimerID();
    timer.SetInterval(20);
    EXPECT_EQ(timer.TimerID(), firstId) << "the same interval starts no second timer";
    WaitForTicks(ticks, 2);
    EXPECT_GE(ticks, 2);

    // A negative interval is kept as 0 and stops the timer. The 60 ms wait spans three of the old
    // 20 ms intervals, enough for a live timer to tick.
    timer.SetInterval(-5);
    EXPECT_EQ(timer.Interval(), 0);
    const int stoppedAt = ticks;
    Sleep(60);
    velkast::forms::DoEvents();
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(Timers, AFullTableStopsTheNewTimerAndReportsIt)
{
    std::array<CTimer, kTimerPlaces> running;
    // At 100 seconds each, these timers only occupy places and do not tick during the test.
    for (CTimer& timer : running)
        timer.SetInterval(100000);
    CTimer extra;
    try {
        extra.SetInterval(100000);
        FAIL() << "the table is full";
    } catch (const velkast::errors::RuntimeError& error) {
        EXPECT_EQ(error.Number() & 0xFFFF, 13651);
        EXPECT_STREQ(error.what(), "No more than 10 timers allowed per class");
    }
    EXPECT_EQ(extra.Interval(), 0);
    EXPECT_EQ(extra.TimerID(), 0u);

    // Freeing a place in the middle is enough for the extra timer to start, and the top of the
    // table stays where it was.
    running[2].SetInterval(0);
    extra.SetInterval(100000);
    EXPECT_EQ(TimerTop(), kTimerPlaces);
}
