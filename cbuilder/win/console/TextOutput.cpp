// The console runner: Runwrap started with pipes for its output and input
// and an event to ask it to stop, its output read on the timer's tick while
// the IDE's messages keep running.
#include "TextOutput.h"

#include "MessageBoxes.h"
#include "RunwrapCommandLine.h"

#include "Application.h"
#include "Screen.h"

#include <cstdint>

namespace cbuilder::win {

namespace {

using velkast::win32::UniqueHandle;

constexpr unsigned readInterval = 100;      // ms from the start to the first read
constexpr DWORD runningWait = 250;          // ms between message rounds while the command runs
constexpr DWORD stoppingWait = 500;         // ms between message rounds while Runwrap stops
constexpr ULONGLONG stopGraceTime = 40000;  // ms Runwrap has to end after the stop event
constexpr DWORD chunkSize = 255;            // bytes read at a time
// The pipes hold a good deal, so that a command writing quickly is not held
// up between two reads.
constexpr DWORD pipeSize = 65536;
constexpr double sizeInTwips = 480;

std::string ModuleFolder()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ModuleFolder), &module);
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\'));
}

// A handle of this process duplicated with the inheritance chosen.
HANDLE Duplicate(HANDLE handle, bool inheritable)
{
    HANDLE copy = nullptr;
    const HANDLE self = GetCurrentProcess();
    if (!DuplicateHandle(self, handle, self, &copy, 0, inheritable ? TRUE : FALSE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

} // namespace

TextOutput::TextOutput() : builderFolder_(ModuleFolder())
{
    tmrRead.SetEnabled(false);
    tmrRead.Elapsed = [this] { tmrRead_Timer(); };
}

TextOutput::~TextOutput() = default;

std::vector<velkast::forms::ControlLayout> TextOutput::Parts()
{
    return {{&tmrRead, L"tmrRead", L"", 0, 0, 0, 0}};
}

void TextOutput::UserControl_Resize()
{
    const int width = velkast::forms::Screen::PixelsX(sizeInTwips);
    const int height = velkast::forms::Screen::PixelsY(sizeInTwips);
    RECT place{};
    GetWindowRect(hWnd(), &place);
    if (place.right - place.left != width || place.bottom - place.top != height)
        SetWindowPos(hWnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TextOutput::StartProgram(const std::string& CmdLine, const std::string& StartDir)
{
    tmrRead.SetInterval(readInterval);
    tmrRead.SetEnabled(true);
    return Start(CmdLine, StartDir);
}

bool TextOutput::IsRunning() const
{
    return static_cast<bool>(process_);
}

bool TextOutput::Start(const std::string& CmdLine, const std::string& StartDir)
{
    // An earlier run is forgotten, not stopped.
    CloseRun();
    accumulator_.Clear();
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};

    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &inheritable, pipeSize))
        return false;
    UniqueHandle outputRead(read);
    UniqueHandle outputWrite(write);
    UniqueHandle errorWrite(Duplicate(outputWrite.Get(), true));
    if (!errorWrite)
        return false;
    if (!CreatePipe(&read, &write, &inheritable, pipeSize))
        return false;
    UniqueHandle inputRead(read);
    UniqueHandle inputWrite(write);
    // The runner's own ends must not reach the child, or the output pipe
    // would never report its end.
    UniqueHandle ownOutputRead(Duplicate(outputRead.Get(), false));
    UniqueHandle ownInputWrite(Duplicate(inputWrite.Get(), false));
    if (!ownOutputRead || !ownInputWrite)
        return false;
    outputRead.Close();
    inputWrite.Close();

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = outputWrite.Get();
    startup.hStdError = errorWrite.Get();
    startup.hStdInput = inputRead.Get();

    exitCode_ = exitRunning;
    if (!CreateStopEvent(inheritable))
        return false;
    std::string commandLine =
        RunwrapCommandLine(builderFolder_, reinterpret_cast<std::uintptr_t>(stopEvent_.Get()), CmdLine);
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                        CREATE_NEW_PROCESS_GROUP | CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr,
                        StartDir.empty() ? nullptr : StartDir.c_str(), &startup, &started)) {
        CloseRun();
        return false;
    }
    processId_ = started.dwProcessId;
    CloseHandle(started.hThread);
    UniqueHandle process(started.hProcess);
    if (!outputWrite.Close() || !inputRead.Close() || !errorWrite.Close()) {
        CloseRun();
        return false;
    }
    outputRead_ = std::move(ownOutputRead);
    inputWrite_ = std::move(ownInputWrite);
    process_ = std::move(process);
    tmrRead.SetEnabled(true);
    if (Events.StartProgram)
        Events.StartProgram();
    return true;
}

bool TextOutput::CreateStopEvent(SECURITY_ATTRIBUTES& inheritable)
{
    stopEvent_.Close();
    stopEvent_ = UniqueHandle(CreateEventA(&inheritable, TRUE, FALSE, nullptr));
    if (!stopEvent_) {
        MessageBoxes().Show("Failed to create unnamed event!", MessageIcon::critical);
        return false;
    }
    SetHandleInformation(stopEvent_.Get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return true;
}

void TextOutput::tmrRead_Timer()
{
    // Disabled first, so that a tick never enters the read loop again.
    tmrRead.SetEnabled(false);
    ReadLoop();
    CloseRun();
}

void TextOutput::ReadLoop()
{
    if (!outputRead_ || !inputWrite_ || !process_)
        return;
    while (outputRead_ && inputWrite_) {
        ReadWaitingOutput();
        if (!process_)
            break;
        if (WaitForSingleObject(process_.Get(), runningWait) != WAIT_TIMEOUT)
            break;
        // The IDE stays usable; StopProgram may run in here and close the run.
        velkast::forms::DoEvents();
    }
    // A nested StopProgram that already ended the run raised EndProgram itself.
    if (outputRead_ || inputWrite_ || process_)
        FinishRun();
}

void TextOutput::ReadWaitingOutput()
{
    char buffer[chunkSize];
    DWORD waiting = 0;
    // A TextOut handler may run messages that close the run: the handle is
    // looked at again before each read.
    while (outputRead_ && PeekNamedPipe(outputRead_.Get(), buffer, 1, nullptr, &waiting, nullptr) && waiting > 0) {
        DWORD read = 0;
        if (!ReadFile(outputRead_.Get(), buffer, chunkSize, &read, nullptr) || read == 0)
            return;
        accumulator_.Append(std::string(buffer, read), [this](const std::string& line) { RaiseTextOut(line); });
    }
}

void TextOutput::FinishRun()
{
    ReadWaitingOutput();
    accumulator_.Split(true, [this](const std::string& line) { RaiseTextOut(line); });
    DWORD code = 0;
    if (process_ && GetExitCodeProcess(process_.Get(), &code))
        exitCode_ = static_cast<std::int32_t>(code);
    else
        exitCode_ = exitUnreadable;
    if (Events.EndProgram)
        Events.EndProgram();
    tmrRead.SetEnabled(false);
}

void TextOutput::RaiseTextOut(const std::string& line)
{
    if (Events.TextOut)
        Events.TextOut(line);
}

void TextOutput::StopProgram()
{
    // A first tick still due must not start a read loop inside the wait
    // below: that loop would wait for the process on its own, and a Runwrap
    // that ignores the stop would hold it there for ever.
    tmrRead.SetEnabled(false);
    if (stopEvent_) {
        SetEvent(stopEvent_.Get());
        const ULONGLONG asked = GetTickCount64();
        while (process_ && GetTickCount64() - asked < stopGraceTime) {
            if (WaitForSingleObject(process_.Get(), stoppingWait) != WAIT_TIMEOUT)
                break;
            velkast::forms::DoEvents();
        }
        if (process_ && WaitForSingleObject(process_.Get(), 0) != WAIT_TIMEOUT) {
            ReadLoop();
            CloseRun();
            return;
        }
    }
    if (process_) {
        // Runwrap ignored the stop: its group gets CTRL+BREAK, Runwrap itself ends.
        GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, processId_);
        TerminateProcess(process_.Get(), static_cast<UINT>(-1));
        exitCode_ = exitKilled;
    }
    tmrRead.SetEnabled(false);
    CloseRun();
}

void TextOutput::CloseRun()
{
    outputRead_.Close();
    inputWrite_.Close();
    process_.Close();
    stopEvent_.Close();
}

} // namespace cbuilder::win
