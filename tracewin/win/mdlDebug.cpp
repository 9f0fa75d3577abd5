#include "mdlDebug.h"

#include "DebugRun.h"
#include "EventReceiver.h"
#include "TracehookLibrary.h"
#include "mdlMain.h"

#include "Application.h"
#include "Procedure.h"

namespace tracewin {

namespace forms = velkast::forms;
using velkast::errors::Procedure;

namespace {

constexpr wchar_t kModule[] = L"mdlDebug.bas";
constexpr long kWaitTimeout = 100;
constexpr int kStopWaits = 10;
constexpr DWORD kStopWaitMilliseconds = 100;
// How often the window takes what a run handed over, at the most.
constexpr DWORD kDeliveryInterval = 100;

std::shared_ptr<DebugRun> currentRun;
TracehookLibrary tracehook;

// Shows and logs what the current run's worker handed over; what earlier
// runs left behind went with them.
void DeliverEvents()
{
    const std::shared_ptr<DebugRun> run = currentRun;
    if (!run)
        return;
    fMainForm& window = MainForm();
    clsOptions& options = run->Options();
    bool ended = false;
    window.BeginUpdate();
    options.BeginUpdate();
    for (const HandedEvent& event : run->TakeEvents()) {
        // The end notice comes last.
        if (event.endOfRun)
            ended = true;
        else
            options.OutputDebugString(event.text, event.code);
    }
    options.EndUpdate();
    window.EndUpdate();
    if (ended)
        window.EndOfRun();
}

EventReceiver& Receiver()
{
    static EventReceiver receiver(DebugRun::kEventsWaiting, kDeliveryInterval, DeliverEvents);
    return receiver;
}

} // namespace

void InitDebugModule()
{
    currentRun.reset();
}

void UnloadDebugModule()
{
    StopTheThread();
}

bool CanExitFromThread()
{
    return !currentRun || !currentRun->Running();
}

void StopTheThread()
{
    const std::shared_ptr<DebugRun> run = currentRun;
    if (!run)
        return;
    run->RequestStop();
    for (int wait = 0; wait < kStopWaits && run->Running(); ++wait)
        Sleep(kStopWaitMilliseconds);
}

void StartTracking(const std::wstring& program, const std::shared_ptr<clsOptions>& options)
{
    Procedure proc(kModule, L"StartTracking", program);
    if (!options)
        return;
    fMainForm& window = MainForm();
    proc.Step(3, [&] {
        if (window.Loaded() && window.Visible())
            window.SetTopmost(options->AlwaysOnTop);
    });
    proc.Step(4, [&] { options->ResetLOG(); });
    proc.Step(5, [&] { SetCurrentDirectoryW(forms::App().Path.c_str()); });
    bool tracehookThere = false;
    proc.Step(6, [&] {
        // Only a probe: its answer is not used.
        tracehookThere = tracehook.Load();
        if (tracehookThere)
            tracehook.GetTimeout();
    });
    if (!tracehookThere)
        return;
    proc.Step(7, [&] { tracehook.SetTimeout(kWaitTimeout); });
    bool goOn = true;
    proc.Step(8, [&] {
        if (CanExitFromThread())
            return;
        if (forms::MsgBox(L"Current debuging thread did not finish. Do you want to continue anyway?",
                          forms::vbYesNo) == forms::vbNo) {
            goOn = false;
            return;
        }
        StopTheThread();
        // No two workers share a run's flags: the old one ends within one
        // time-out of being asked to stop.
        currentRun->WaitForWorker();
    });
    if (!goOn || proc.Left())
        return;
    // The run object copies the parameters its worker uses from the options
    // (their copying is step 13; nothing changes them before it).
    std::shared_ptr<DebugRun> run;
    proc.Step(9, [&] {
        run = std::make_shared<DebugRun>(program, options, tracehook, Receiver().Window());
        currentRun = run;
    });
    if (!run)
        return;
    proc.Step(10, [&] {
        if (window.Loaded())
            window.ShowRunning(program);
    });
    proc.Step(11, [&] { options->ClearOutputView(); });
    proc.Step(12, [&] { options->SetLastDebugee(program); });
    proc.Step(14, [&] { run->Start(); });
}

} // namespace tracewin
