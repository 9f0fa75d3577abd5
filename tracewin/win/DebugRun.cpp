/*
 * Runs one program under the debugging interface on a worker thread and hands its events to a
 * window. Start makes the worker; TrackDebuging starts the program there, since debug events go to
 * the thread that started it, and then loops over Tracehook's WaitForEvent. HandOver queues each
 * event and posts a message to the receiver. An event marked as the end closes the run, also when
 * the program could not be started or the worker threw.
 */
#include "DebugRun.h"

#include "DebugEvents.h"
#include "RunStart.h"
#include "mdlStartProgram.h"

#include "Bstr.h"

#include <algorithm>
#include <vector>

namespace tracewin {

namespace {

// What the worker asks Tracehook for, and the buffer it gives it.
constexpr long kMaximumCharacters = 8192;
constexpr size_t kBufferBytes = 16384;

} // namespace

DebugRun::DebugRun(std::wstring program, std::shared_ptr<clsOptions> options, TracehookLibrary& hook, HWND receiver)
    : program_(std::move(program)), options_(std::move(options)), startupDir_(options_->StartupDir),
      commandLine_(options_->CommandLine), debugChildren_(options_->DebugChildren), hook_(hook), receiver_(receiver)
{
}

bool DebugRun::Start()
{
    // Set before the thread exists, so that a worker that ends at once is not marked as running
    // afterwards.
    running_ = true;
    // The worker holds the run while it works, whatever becomes of it here.
    auto keptForWorker = std::make_unique<std::shared_ptr<DebugRun>>(shared_from_this());
    thread_ = velkast::win32::UniqueHandle(CreateThread(nullptr, 0, WorkerThread, keptForWorker.get(), 0, nullptr));
    if (!thread_) {
        running_ = false;
        return false;
    }
    // Given up only once the thread exists, as the worker then owns the pointer; on failure it is
    // freed here.
    keptForWorker.release();
    return true;
}

void DebugRun::WaitForWorker() const
{
    if (thread_)
        WaitForSingleObject(thread_.Get(), INFINITE);
}

DWORD WINAPI DebugRun::WorkerThread(void* run)
{
    // Takes over the pointer from Start, so the worker's hold on the run ends when this function
    // returns.
    const std::unique_ptr<std::shared_ptr<DebugRun>> self(static_cast<std::shared_ptr<DebugRun>*>(run));
    try {
        (*self)->TrackDebuging();
    } catch (...) {
        // A worker that failed ends its run; it shows nothing itself.
        (*self)->HandOver({0, L"", true});
    }
    (*self)->running_ = false;
    return 0;
}

void DebugRun::TrackDebuging()
{
    const std::wstring folder = RunFolder(startupDir_, program_);
    const DWORD processId = ExecCmd(program_, folder, commandLine_, debugChildren_);
    if (processId == 0) {
        HandOver({kCouldNotStartEvent, L"Could not start " + program_});
    } else {
        std::vector<char> buffer(kBufferBytes);
        while (!stop_) {
            long code = 0;
            const long length =
                hook_.WaitForEvent(static_cast<long>(processId), kMaximumCharacters, buffer.data(), &code);
            // Nothing came within the time-out, so the loop goes round and looks at stop_ again.
            if (length <= 0)
                continue;
            const std::string text(buffer.data(), std::min(static_cast<size_t>(length), buffer.size()));
            HandOver({code, velkast::com::WideFromAnsi(text)});
            if (EndsRun(code, text))
                break;
        }
    }
    HandOver({0, L"", true});
}

void DebugRun::HandOver(HandedEvent event)
{
    // The message carries no event; the events wait in handOff_ until they are taken from there.
    if (handOff_.Put(std::move(event)))
        PostMessageW(receiver_, kEventsWaiting, 0, 0);
}

} // namespace tracewin
