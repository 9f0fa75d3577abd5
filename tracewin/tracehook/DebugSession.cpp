/*
 * Takes the debug events of the processes that one thread debugs, turns each into a code and a
 * text, and lets the process go on. Next leads every event through Track, Describe,
 * ContinueDebugEvent and Forget, in that order. They share debuggees_, keyed by process id: Track
 * adds handles, Describe reads strings through them, ContinueStatus marks the first breakpoint
 * there, and Forget removes what has ended. Windows gives debug events to the thread that started
 * the program, so a session must be used on that thread.
 */
#include "DebugSession.h"

#include "DebuggeeReading.h"
#include "HookEventTexts.h"

namespace tracehook {

DebugSession::~DebugSession()
{
    // These handles are closed on Windows too: the system closes them when an exit event is
    // continued, and for the processes still in the map none was.
    for (const auto& [id, debuggee] : debuggees_) {
        for (const auto& [threadId, thread] : debuggee.threads)
            CloseHandle(thread);
        CloseHandle(debuggee.process);
    }
}

std::optional<EventReport> DebugSession::Next(DWORD startedProcessId, DWORD timeout, long maxChars)
{
    DEBUG_EVENT event{};
    // A time-out and a failed wait look the same to the caller: both give nothing.
    if (!WaitForDebugEvent(&event, timeout))
        return std::nullopt;
    Track(event);
    // The text must be made before the event is continued. Until then the process stands still,
    // and its debug string and the event's file handle can still be read.
    EventReport report{static_cast<long>(event.dwDebugEventCode), Describe(event, startedProcessId, maxChars)};
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, ContinueStatus(event));
    // This comes after the continue, since it is then that the system closes the handles of an
    // ended thread or process.
    Forget(event);
    return report;
}

void DebugSession::Track(const DEBUG_EVENT& event)
{
    if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT) {
        // A process's first thread comes with this event and gets no thread creation event of its
        // own, so its handle is recorded here.
        Debuggee& debuggee = debuggees_[event.dwProcessId];
        debuggee.process = event.u.CreateProcessInfo.hProcess;
        debuggee.threads[event.dwThreadId] = event.u.CreateProcessInfo.hThread;
    } else if (event.dwDebugEventCode == CREATE_THREAD_DEBUG_EVENT) {
        debuggees_[event.dwProcessId].threads[event.dwThreadId] = event.u.CreateThread.hThread;
    }
}

// The file handles the events bring are the debugger's to close at once;
// the process and thread handles go with their exit.
void DebugSession::Forget(const DEBUG_EVENT& event)
{
    if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT && event.u.CreateProcessInfo.hFile)
        CloseHandle(event.u.CreateProcessInfo.hFile);
    if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT && event.u.LoadDll.hFile)
        CloseHandle(event.u.LoadDll.hFile);
    const auto debuggee = debuggees_.find(event.dwProcessId);
    if (debuggee == debuggees_.end())
        return;
    const bool closeHandles = !SystemClosesDebugHandles();
    if (event.dwDebugEventCode == EXIT_THREAD_DEBUG_EVENT) {
        const auto thread = debuggee->second.threads.find(event.dwThreadId);
        if (thread != debuggee->second.threads.end()) {
            if (closeHandles)
                CloseHandle(thread->second);
            debuggee->second.threads.erase(thread);
        }
    } else if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) {
        // The last thread to end is reported by the process's exit event and not by one of its
        // own, so at least that thread's handle can still be in the map.
        if (closeHandles) {
            for (const auto& [threadId, thread] : debuggee->second.threads)
                CloseHandle(thread);
            CloseHandle(debuggee->second.process);
        }
        debuggees_.erase(debuggee);
    }
}

DWORD DebugSession::ContinueStatus(const DEBUG_EVENT& event)
{
    if (event.dwDebugEventCode != EXCEPTION_DEBUG_EVENT)
        return DBG_CONTINUE;
    auto debuggee = debuggees_.find(event.dwProcessId);
    const bool breakpoint = event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT;
    // The flag is kept for each process. The first breakpoint in a process is continued as
    // handled; a second one, such as the program's own, goes on to the program as not handled.
    if (breakpoint && debuggee != debuggees_.end() && !debuggee->second.firstBreakpointSeen) {
        // The system's breakpoint as a process starts, which only a debugger sees.
        debuggee->second.firstBreakpointSeen = true;
        return DBG_CONTINUE;
    }
    return DBG_EXCEPTION_NOT_HANDLED;
}

// Answers null for a process that was never recorded, which ReadDebugString turns into an empty
// text.
HANDLE DebugSession::ProcessOf(DWORD processId) const
{
    const auto debuggee = debuggees_.find(processId);
    return debuggee == debuggees_.end() ? nullptr : debuggee->second.process;
}

// startedProcessId matters for the exit event alone, where it tells the started program from its
// children.
std::string DebugSession::Describe(const DEBUG_EVENT& event, DWORD startedProcessId, long maxChars)
{
    const auto& u = event.u;
    switch (event.dwDebugEventCode) {
    case EXCEPTION_DEBUG_EVENT:
        return tracewin::ExceptionText(u.Exception.ExceptionRecord.ExceptionCode,
                                       reinterpret_cast<ULONG_PTR>(u.Exception.ExceptionRecord.ExceptionAddress),
                                       u.Exception.dwFirstChance != 0);
    case CREATE_THREAD_DEBUG_EVENT:
        return tracewin::CreateThreadText(event.dwThreadId);
    case CREATE_PROCESS_DEBUG_EVENT:
        return tracewin::CreateProcessText(event.dwProcessId, FileNameOf(u.CreateProcessInfo.hFile));
    case EXIT_THREAD_DEBUG_EVENT:
        return tracewin::ExitThreadText(event.dwThreadId, u.ExitThread.dwExitCode);
    case EXIT_PROCESS_DEBUG_EVENT:
        return tracewin::ExitProcessText(event.dwProcessId, u.ExitProcess.dwExitCode,
                                         event.dwProcessId == startedProcessId);
    case LOAD_DLL_DEBUG_EVENT:
        return tracewin::LoadDllText(FileNameOf(u.LoadDll.hFile), reinterpret_cast<ULONG_PTR>(u.LoadDll.lpBaseOfDll));
    case UNLOAD_DLL_DEBUG_EVENT:
        return tracewin::UnloadDllText(reinterpret_cast<ULONG_PTR>(u.UnloadDll.lpBaseOfDll));
    case OUTPUT_DEBUG_STRING_EVENT:
        return ReadDebugString(ProcessOf(event.dwProcessId), u.DebugString, maxChars);
    case RIP_EVENT:
        return tracewin::RipText(u.RipInfo.dwError, u.RipInfo.dwType);
    default:
        // An unknown event gives an empty text, but Next still reports its code and continues it.
        return {};
    }
}

} // namespace tracehook
