// The hand-off from the worker to the window: order, the end notice last,
// and one wake-up for each batch the receiver takes.
#include "EventHandOff.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tracewin;

// Put returns true only when nothing was waiting, which is the receiver's cue to wake. The second
// Put joins the waiting batch and returns false; once TakeAll has emptied it, the next Put returns
// true again.
TEST(EventHandOff, TheReceiverIsToldOnceForEachBatchItTakes)
{
    EventHandOff handOff;
    EXPECT_TRUE(handOff.Put({3, L"Create process 0x20"}));
    EXPECT_FALSE(handOff.Put({8, L"hello"}));
    const auto batch = handOff.TakeAll();
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0].text, L"Create process 0x20");
    EXPECT_EQ(batch[1].code, 8);
    EXPECT_TRUE(handOff.TakeAll().empty());
    EXPECT_TRUE(handOff.Put({5, L"Exit process 0x0"}));
}

TEST(EventHandOff, EventsFromTheWorkerArriveInOrderWithTheEndNoticeLast)
{
    EventHandOff handOff;
    constexpr int kEvents = 20000;
    int wakeUps = 0;
    // wakeUps is a plain int: only the worker writes it, and the test reads it after join.
    std::thread worker([&] {
        for (int n = 1; n <= kEvents; ++n)
            wakeUps += handOff.Put({8, std::to_wstring(n)}) ? 1 : 0;
        wakeUps += handOff.Put({0, L"", true}) ? 1 : 0;
    });
    std::vector<HandedEvent> received;
    int batches = 0;
    while (received.empty() || !received.back().endOfRun) {
        auto batch = handOff.TakeAll();
        batches += batch.empty() ? 0 : 1;
        received.insert(received.end(), batch.begin(), batch.end());
        std::this_thread::yield();
    }
    worker.join();
    ASSERT_EQ(received.size(), static_cast<size_t>(kEvents + 1));
    for (int n = 1; n <= kEvents; ++n)
        ASSERT_EQ(received[n - 1].text, std::to_wstring(n));
    // Each batch that is not empty began with one Put that returned true, so the counts agree
    // however the two threads interleave.
    EXPECT_EQ(wakeUps, batches);
}

