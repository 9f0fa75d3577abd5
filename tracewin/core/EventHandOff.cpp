/*
 * Queues events under one mutex; TakeAll empties the queue in the same locked step, so the next
 * Put answers true again.
 */
#include "EventHandOff.h"

#include <utility>

namespace tracewin {

bool EventHandOff::Put(HandedEvent event)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool wasEmpty = events_.empty();
    events_.push_back(std::move(event));
    return wasEmpty;
}

std::deque<HandedEvent> EventHandOff::TakeAll()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(events_, {});
}

} // namespace tracewin
