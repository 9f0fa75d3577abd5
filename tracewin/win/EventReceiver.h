// EventReceiver: the user-interface end of a run's hand-off, a message-only
// window of the console's thread. A worker posts it a message when events
// wait; the window takes them on the thread that shows them.
#pragma once

#include <windows.h>

#include <functional>

namespace tracewin {

class EventReceiver {
public:
    // eventsWaiting runs on the window's thread for each message.
    EventReceiver(UINT message, std::function<void()> eventsWaiting);
    EventReceiver(const EventReceiver&) = delete;
    EventReceiver& operator=(const EventReceiver&) = delete;

    // Made on the calling thread on first use; it lives as long as the thread.
    HWND Window();

private:
    static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    UINT message_;
    std::function<void()> eventsWaiting_;
    HWND window_ = nullptr;
};

} // namespace tracewin
