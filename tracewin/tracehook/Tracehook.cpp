// Tracehook.dll's exports. Each debugging thread has a session of its own,
// dropped (with the handles it still holds) when the thread ends.
#include "Tracehook.h"

#include "DebugSession.h"
#include "HookEventTexts.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr long kDefaultTimeout = 100;

// One value for all debugging threads, atomic because any of them may read it while another sets
// it.
std::atomic<long> timeout{kDefaultTimeout};
std::mutex sessionsMutex;
std::map<DWORD, std::unique_ptr<tracehook::DebugSession>> sessions;

tracehook::DebugSession& SessionOfThisThread()
{
    // The lock guards the map alone. The session can be used after it is released, because it
    // lives on the heap and is dropped by its own thread.
    std::lock_guard<std::mutex> lock(sessionsMutex);
    auto& session = sessions[GetCurrentThreadId()];
    if (!session)
        session = std::make_unique<tracehook::DebugSession>();
    return *session;
}

void DropSessionOfThisThread()
{
    // Declared before the lock and so destroyed after it: the session closes its handles when the
    // mutex is free again.
    std::unique_ptr<tracehook::DebugSession> ended;
    std::lock_guard<std::mutex> lock(sessionsMutex);
    if (const auto session = sessions.find(GetCurrentThreadId()); session != sessions.end()) {
        ended = std::move(session->second);
        sessions.erase(session);
    }
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    // This notice runs on the ending thread itself, so its id finds the right session.
    if (reason == DLL_THREAD_DETACH)
        DropSessionOfThisThread();
    return TRUE;
}

long WINAPI GetTimeout()
{
    return timeout;
}

void WINAPI SetTimeout(long milliseconds)
{
    // A negative value cast to DWORD would be a very long wait, and -1 would be INFINITE.
    timeout = milliseconds < 0 ? 0 : milliseconds;
}

long WINAPI WaitForEvent(long processId, long maxChars, char* text, long* eventCode)
{
    const std::optional<tracehook::EventReport> report =
        SessionOfThisThread().Next(static_cast<DWORD>(processId), static_cast<DWORD>(timeout.load()), maxChars);
    if (!report)
        return 0;
    if (eventCode)
        *eventCode = report->code;
    return tracewin::PutText(report->text, maxChars, text);
}
