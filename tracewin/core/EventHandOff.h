// The hand-off from a run's worker thread to the user-interface thread: the
// debug events, in the order the worker received them, and the run's end
// notice last. The worker never waits for the window.
#pragma once

#include <deque>
#include <mutex>
#include <string>

namespace tracewin {

struct HandedEvent {
    long code = 0;
    std::wstring text;
    bool endOfRun = false;  // the run's end notice: no code, no text
};

class EventHandOff {
public:
    // Answers whether the hand-off was empty: the receiver is then to be
    // told that events wait (once, until it has taken them).
    bool Put(HandedEvent event);
    // Everything handed over so far, in order.
    std::deque<HandedEvent> TakeAll();

private:
    std::mutex mutex_;
    std::deque<HandedEvent> events_;
};

} // namespace tracewin
