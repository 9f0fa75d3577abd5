// EventReceiver: the user-interface end of a run's hand-off, a message-only
// window of the console's thread. A worker posts it a message when events
// wait; the window has them delivered on the thread that shows them, at
// most once in each interval: a text pane with scroll bars takes a change
// slowly (tens of milliseconds under Wine), so a run that writes fast is
// shown in batches, never more than one interval late.
#pragma once

#include <windows.h>

#include <functional>

namespace tracewin {

class EventReceiver {
public:
    // deliver runs on the window's thread.
    EventReceiver(UINT message, DWORD intervalMilliseconds, std::function<void()> deliver);
    EventReceiver(const EventReceiver&) = delete;
    EventReceiver& operator=(const EventReceiver&) = delete;

    // Made on the calling thread on first use; it lives as long as the thread.
    HWND Window();

private:
    static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void EventsWaiting();
    void Deliver();

    UINT message_;
    DWORD interval_;
    std::function<void()> deliver_;
    HWND window_ = nullptr;
    DWORD lastDelivery_ = 0;
    bool delivered_ = false;
    bool timerSet_ = false;
};

} // namespace tracewin
