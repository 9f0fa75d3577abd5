// Runwrap: runs one command for the builder's console runner. Its command
// line is the stop event's handle value and the command, whose double quotes
// came as character 174. The command gets Runwrap's own standard handles and
// runs in a job, so that whatever it starts belongs to the run as well. When
// the runner signals the stop event, the job's processes end; a tool bridge
// among them then ends the Linux processes of its tool. Runwrap's exit code is
// the command's.
#include "RunwrapCommandLine.h"

#include "UniqueHandle.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace {

using velkast::win32::UniqueHandle;

// The exit code of a command ended by the stop, as for a console program
// ended by CTRL+BREAK.
constexpr UINT stoppedExitCode = 0xC000013A;
constexpr DWORD endWait = 10000;  // ms a stopped command has to go

void Report(const std::string& text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string SystemMessage(DWORD error)
{
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<LPSTR>(&text), 0, nullptr);
    std::string message = length ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

// A job whose processes all end when its last handle goes, so that even a
// Runwrap killed by the runner takes the command with it.
UniqueHandle CreateRunJob()
{
    UniqueHandle job(CreateJobObjectA(nullptr, nullptr));
    if (!job)
        return job;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits));
    return job;
}

// The stop event, when the runner gave a usable one.
HANDLE StopEvent(std::uint64_t value)
{
    const HANDLE event = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(value));
    return WaitForSingleObject(event, 0) == WAIT_FAILED ? nullptr : event;
}

// Ends the command and everything it started.
void EndCommand(HANDLE job, bool commandInJob, HANDLE process)
{
    if (commandInJob)
        TerminateJobObject(job, stoppedExitCode);
    else
        TerminateProcess(process, stoppedExitCode);
    WaitForSingleObject(process, endWait);
}

// Starts the command suspended. A start that failed inside the system (a
// loaded machine under Wine can lose a new process while it initialises) is
// tried again a few times; any other failure is the command's own.
bool StartCommand(const std::string& commandLine, STARTUPINFOA& startup, PROCESS_INFORMATION& started)
{
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        std::string command = commandLine;
        if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                           &startup, &started))
            return true;
        if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == attempts)
            return false;
        Sleep(100);
    }
}

} // namespace

int main()
{
    const std::optional<cbuilder::RunwrapRequest> request = cbuilder::ReadRunwrapCommandLine(GetCommandLineA());
    if (!request) {
        Report("Runwrap: usage: Runwrap <stop event> <command>\r\n");
        return 1;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started = {};
    if (!StartCommand(request->command, startup, started)) {
        const DWORD error = GetLastError();
        Report("Runwrap: can not start " + request->command + ": " + SystemMessage(error) + "\r\n");
        return error ? static_cast<int>(error) : 1;
    }
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    UniqueHandle job = CreateRunJob();
    const bool commandInJob = job && AssignProcessToJobObject(job.Get(), process.Get());
    ResumeThread(thread.Get());

    const HANDLE stopEvent = StopEvent(request->stopEvent);
    const HANDLE waited[] = {process.Get(), stopEvent};
    const DWORD signalled = WaitForMultipleObjects(stopEvent ? 2 : 1, waited, FALSE, INFINITE);
    if (signalled == WAIT_OBJECT_0 + 1)
        EndCommand(job.Get(), commandInJob, process.Get());
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.Get(), &exitCode))
        return 1;
    return static_cast<int>(exitCode);
}
