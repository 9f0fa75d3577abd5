// DebugSession: what one debugging thread knows of the processes it debugs:
// the handle each one's creation event brought (its debug strings are read
// through it, as its own memory), the handles of its threads, and whether its
// first breakpoint has come.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>

namespace tracehook {

struct EventReport {
    long code = 0;
    std::string text;
};

class DebugSession {
public:
    DebugSession() = default;
    DebugSession(const DebugSession&) = delete;
    DebugSession& operator=(const DebugSession&) = delete;
    // Closes the handles of processes whose exit never came (the run was
    // stopped; the system ends them with the debugging thread).
    ~DebugSession();

    // The next event within the time-out, already continued: each process's
    // first breakpoint as handled, every other exception as not handled, so
    // that the program's own handlers run; nothing when none came.
    std::optional<EventReport> Next(DWORD startedProcessId, DWORD timeout, long maxChars);

private:
    struct Debuggee {
        HANDLE process = nullptr;
        std::map<DWORD, HANDLE> threads;
        bool firstBreakpointSeen = false;
    };

    std::string Describe(const DEBUG_EVENT& event, DWORD startedProcessId, long maxChars);
    DWORD ContinueStatus(const DEBUG_EVENT& event);
    void Track(const DEBUG_EVENT& event);
    void Forget(const DEBUG_EVENT& event);
    HANDLE ProcessOf(DWORD processId) const;

    std::map<DWORD, Debuggee> debuggees_;
};

} // namespace tracehook
