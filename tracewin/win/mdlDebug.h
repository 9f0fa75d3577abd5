// mdlDebug: one debugging run at a time. StartTracking prepares a run on the
// user-interface thread and starts its worker, which starts the program
// under the debugging interface and hands its events back; the window shows
// and logs them in the order they came.
#pragma once

#include "clsOptions.h"

#include <memory>
#include <string>

namespace tracewin {

// Drops the run, its flags and its options. Main calls it once.
void InitDebugModule();
// Stops a run in progress (the window unloads or ends).
void UnloadDebugModule();
// True when no run is in progress.
bool CanExitFromThread();
// Asks the run's worker to stop and waits for it, ten times 100 ms at most.
void StopTheThread();
// Starts a run of the program with the options; a run in progress is
// stopped first when the user agrees. Nothing happens without options, and
// without Tracehook the window stays idle.
void StartTracking(const std::wstring& program, const std::shared_ptr<clsOptions>& options);

} // namespace tracewin
