// TextOutput: the builder's console runner. It runs one command line at a
// time as a hidden child process through Runwrap (in the builder's folder)
// and turns what the command writes to its standard output and standard
// error into TextOut events, one per line, while the IDE's messages keep
// running. The control draws nothing; it only raises its events.
#pragma once

#include "ConsoleOutputLines.h"
#include "Timer.h"
#include "UniqueHandle.h"
#include "UserControl.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

// GDI's TextOut macro would rename the event below; GDI's function stays
// reachable as TextOutA and TextOutW.
#undef TextOut

namespace cbuilder::win {

class TextOutput : public velkast::forms::UserControl {
public:
    // ExitCode values of the runner's own; any other value is the command's.
    static constexpr std::int32_t exitRunning = 4096;     // started, not ended yet
    static constexpr std::int32_t exitUnreadable = 4098;  // ended, its code could not be read
    static constexpr std::int32_t exitKilled = 4099;      // killed by StopProgram after the grace time

    // The runner's events, raised in this order for a run: StartProgram
    // after a successful start, TextOut for each non-empty line of output,
    // EndProgram once the command ended and all its output was delivered.
    struct EventHandlers {
        std::function<void()> StartProgram;
        std::function<void(const std::string& TextLine)> TextOut;
        std::function<void()> EndProgram;
    };
    EventHandlers Events;

    // Runwrap is looked for in the folder of the module that holds this code
    // (the builder library) unless another builder's folder is set.
    TextOutput();
    ~TextOutput() override;

    // Starts CmdLine (program and arguments, ANSI) in StartDir ("" = the
    // current folder); true when it runs.
    bool StartProgram(const std::string& CmdLine, const std::string& StartDir);
    // True from a successful start until the run was closed (still true
    // while EndProgram is handled).
    bool IsRunning() const;
    // Asks Runwrap to stop, waits up to 40 seconds for it, then kills it.
    void StopProgram();
    std::int32_t ExitCode() const { return exitCode_; }

    // The folder that holds Runwrap.exe, without a final backslash.
    const std::string& BuilderFolder() const { return builderFolder_; }
    void SetBuilderFolder(const std::string& folder) { builderFolder_ = folder; }

protected:
    std::vector<velkast::forms::ControlLayout> Parts() override;
    void UserControl_Resize() override;

private:
    bool Start(const std::string& CmdLine, const std::string& StartDir);
    bool CreateStopEvent(SECURITY_ATTRIBUTES& inheritable);
    void tmrRead_Timer();
    void ReadLoop();
    // Reads what is waiting in the output pipe and reports the lines it completes.
    void ReadWaitingOutput();
    // The run's end: the rest of the output, the exit code, EndProgram.
    void FinishRun();
    void RaiseTextOut(const std::string& line);
    void CloseRun();

    velkast::forms::Timer tmrRead;
    std::string builderFolder_;
    std::int32_t exitCode_ = 0;
    // Only the unfinished last line of the running command's output.
    cbuilder::ConsoleOutputLines accumulator_;
    velkast::win32::UniqueHandle outputRead_;
    velkast::win32::UniqueHandle inputWrite_;
    velkast::win32::UniqueHandle process_;
    DWORD processId_ = 0;
    velkast::win32::UniqueHandle stopEvent_;
};

} // namespace cbuilder::win
