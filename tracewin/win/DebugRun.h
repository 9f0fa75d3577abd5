// DebugRun: the state of one debugging run, which belongs to it alone: the
// program and the parameters its worker uses, copied from its options; its
// running and stop flags; its worker thread; and the hand-off of its events
// to the user-interface thread, which the worker alone fills.
#pragma once

#include "EventHandOff.h"
#include "TracehookLibrary.h"
#include "clsOptions.h"

#include "UniqueHandle.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

namespace tracewin {

class DebugRun : public std::enable_shared_from_this<DebugRun> {
public:
    // The events that come are announced to the receiver window by the
    // message kEventsWaiting.
    DebugRun(std::wstring program, std::shared_ptr<clsOptions> options, TracehookLibrary& hook, HWND receiver);

    const std::wstring& Program() const { return program_; }
    clsOptions& Options() const { return *options_; }

    // Sets the running flag and starts the worker; false (and not running)
    // when the thread cannot be made.
    bool Start();
    bool Running() const { return running_; }
    // Read by the worker before each wait for an event.
    void RequestStop() { stop_ = true; }
    // Until the worker thread has ended; it does within one time-out once
    // asked to stop.
    void WaitForWorker() const;

    // The events handed over since the last call, the end notice last.
    std::deque<HandedEvent> TakeEvents() { return handOff_.TakeAll(); }

    static constexpr UINT kEventsWaiting = WM_APP + 1;

private:
    static DWORD WINAPI WorkerThread(void* run);
    // The worker: starts the program and passes its events on until its
    // exit is reported or a stop is asked; then the end notice.
    void TrackDebuging();
    void HandOver(HandedEvent event);

    const std::wstring program_;
    const std::shared_ptr<clsOptions> options_;
    const std::wstring startupDir_;
    const std::wstring commandLine_;
    const bool debugChildren_;
    TracehookLibrary& hook_;
    const HWND receiver_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stop_{false};
    velkast::win32::UniqueHandle thread_;
    EventHandOff handOff_;
};

} // namespace tracewin
