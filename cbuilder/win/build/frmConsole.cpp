// The builder's hidden console window.
#include "frmConsole.h"

#include "AnsiText.h"
#include "BuildPaneLines.h"
#include "BusyServerTimeout.h"
#include "DialogHandler.h"
#include "ProgramStart.h"
#include "UtilsPaths.h"
#include "mdlINIFile.h"

#include "Application.h"

#include <cstdio>

namespace cbuilder::win {

namespace {

// Follows the compiler and resource compiler runs of two console controls and writes their
// progress to the Build pane. Their events are bound in the constructor and run through
// RunHandler. When the compiler run ends, the built program is started if one was requested, in
// one of three ways: under the system debugger, through the debug console, or directly. Finished
// is set last, as the sign for whoever waits for the run.
const char kModule[] = "frmConsole";

// How long a call may wait for the debug console program while it is busy.
constexpr DWORD debugConsoleBusyMilliseconds = 5000;
// Applies to creating the component only; the call that starts the program is made once.
constexpr int debugConsoleTries = 3;

std::string Hex(long number)
{
    // Eight digits and the ending zero fill the nine characters. The unsigned cast shows a failed
    // HRESULT in its usual form: -2147467259 becomes 80004005.
    char text[9] = {};
    std::snprintf(text, sizeof text, "%lX", static_cast<unsigned long>(number));
    return text;
}

} // namespace

frmConsole::frmConsole(LibraryState& library)
    : Form(L"frmConsole", velkast::forms::FormDesign{L"Form1", 0, 0, 3000, 2000, velkast::forms::vbSizable, false,
                                                      velkast::forms::vbTwips, false}),
      library_(library)
{
    console.Events.StartProgram = [this] { console_StartProgram(); };
    console.Events.TextOut = [this](const std::string& line) { console_TextOut(line); };
    console.Events.EndProgram = [this] { console_EndProgram(); };
    rcConsole.Events.StartProgram = [this] { rcConsole_StartProgram(); };
    rcConsole.Events.TextOut = [this](const std::string& line) { rcConsole_TextOut(line); };
    rcConsole.Events.EndProgram = [this] { rcConsole_EndProgram(); };
}

std::vector<velkast::forms::ControlLayout> frmConsole::Layout()
{
    return {{&rcConsole, L"rcConsole", nullptr, 120, 120, 480, 480},
            {&console, L"console", nullptr, 720, 120, 480, 480}};
}

void frmConsole::Print(const std::string& line)
{
    // Without a document manager the line is dropped, so a build can run with no output pane.
    if (m_docs.IsSet())
        m_docs.PrintOutput(line);
}

void frmConsole::console_StartProgram()
{
    RunHandler(library_, kModule, "console_StartProgram", [this] { Print("Compiling..."); });
}

void frmConsole::console_TextOut(const std::string& TextLine)
{
    RunHandler(library_, kModule, "console_TextOut", [&] {
        // Empty lines of the compiler are left out; the resource compiler's handler prints them.
        if (!TextLine.empty())
            Print(TextLine);
    });
}

void frmConsole::console_EndProgram()
{
    RunHandler(library_, kModule, "console_EndProgram", [this] {
        Print("Finish.");
        if (!m_runAfter.empty()) {
            runExternalProgram();
            // runExternalProgram lets no exception out, so this is reached after a failed start
            // too, and the next build does not start the program again by itself.
            m_runAfter.clear();
        }
        const bool closeOnSuccess = std::get<std::int16_t>(GetOption(library_, OPTION_CLOSEONSUCCESS)) != 0;
        // The window stays open after a failed build, so its messages can be read.
        if (console.ExitCode() == 0 && closeOnSuccess && m_docs.IsSet())
            m_docs.HideOutputWindow();
    });
    // Whatever failed above, the run has ended: a batch build waiting for it
    // goes on.
    Finished = true;
}

void frmConsole::rcConsole_StartProgram()
{
    RunHandler(library_, kModule, "rcConsole_StartProgram", [this] { Print("Compiling resource file"); });
}

void frmConsole::rcConsole_TextOut(const std::string& TextLine)
{
    RunHandler(library_, kModule, "rcConsole_TextOut", [&] { Print(TextLine); });
}

void frmConsole::rcConsole_EndProgram()
{
    RunHandler(library_, kModule, "rcConsole_EndProgram", [this] { Print("Finish."); });
}

void frmConsole::runExternalProgram()
{
    // A program that cannot be started is reported by a message box; every
    // other failure here is ignored, the build's output stays as it is.
    try {
        // Comes before any start because a program given no start folder inherits the current one,
        // which is then the project's.
        library_.os->SetCurrentFolder(library_.ProjectFolder());
        if (m_runAfter.empty())
            return;
        // A failed build starts nothing; the pane gets a line with the exit code instead.
        if (console.ExitCode() != 0) {
            Print(ExitCodeLine(console.ExitCode(), m_runAfter));
            return;
        }
        // The debugger has precedence when both flags are set.
        if (m_startSystemDebugger) {
            StartUnderSystemDebugger();
        } else if (m_startWithConsole) {
            StartThroughDebugConsole();
        } else {
            Print("Starting " + UpperCase(m_runAfter));
            if (ExecCmd(m_runAfter, m_startDir, m_programArgs) == 0)
                library_.ShowMessage("Can not start '" + m_runAfter + "'");
        }
    } catch (...) {
    }
}

void frmConsole::StartUnderSystemDebugger()
{
    const std::string program = ProgramPath(library_.ProjectFolder(), m_runAfter);
    const std::string line = GetDebuggerExecLine(ExtractFilename(program, false));
    // No debugger line means going straight to the debug console, without a question; the question
    // below is asked only when a debugger was found but did not start.
    if (line.empty()) {
        StartThroughDebugConsole();
        return;
    }
    Print("Invoking debugger " + UpperCase(line));
    // Anything but 0 is the id of the started process, so the work is done.
    if (ExecCmd(line, ExtractPath(program), "") != 0)
        return;
    const int answer = velkast::forms::MsgBox(L"Can not start debugger. Start with debug console?",
                                              velkast::forms::vbCritical | velkast::forms::vbYesNo,
                                              Wide(LibraryState::Title));
    if (answer == velkast::forms::vbYes)
        StartThroughDebugConsole();
}

void frmConsole::StartThroughDebugConsole()
{
    Print("Starting " + UpperCase(m_runAfter) + " via debug console");
    // Lives to the end of the method, so it covers both the creation attempts and the call that
    // starts the program.
    BusyServerTimeout busyTimeout(debugConsoleBusyMilliseconds);
    DispatchDriver debugConsole;
    HRESULT created = E_FAIL;
    for (int attempt = 1; attempt <= debugConsoleTries; ++attempt) {
        created = DispatchDriver::Create(L"Tracewin.IO", debugConsole);
        if (SUCCEEDED(created))
            break;
        // Lets waiting window messages through between the tries, so the IDE does not freeze while
        // the component comes up.
        velkast::forms::DoEvents();
        Sleep(100);
    }
    if (FAILED(created)) {
        library_.ShowMessage("Can not create Tracewin program (0x" + Hex(created) + ")");
        return;
    }
    const std::string program = ProgramPath(library_.ProjectFolder(), m_runAfter);
    CallMember(debugConsole, L"StartDebugee_AllArgs",
               {AnsiArgument(program), AnsiArgument(m_startDir), AnsiArgument(m_programArgs)});
}

// Starts the program without waiting for it and returns its process id, or 0 when it could not be
// started.
std::int32_t frmConsole::ExecCmd(const std::string& prgName, const std::string& DefaultDir,
                                 const std::string& CmdLine)
{
    // A local, changeable string is needed: CreateProcess may write into the command line, and
    // with no application name it takes the program from the line's first part.
    std::string commandLine = ExecCommandLine(prgName, CmdLine);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // The program inherits none of the IDE's handles (the console runner's
    // stop event among them).
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr,
                        DefaultDir.empty() ? nullptr : DefaultDir.c_str(), &startup, &process))
        return 0;
    // Closing the handles does not end the program; it only gives up this process's hold on it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<std::int32_t>(process.dwProcessId);
}

std::string frmConsole::GetDebuggerExecLine(const std::string& prgLine)
{
    return DebuggerExecLine(prgLine, GetTextOption(library_, OPTION_DEBUGGER),
                            GetTextOption(library_, OPTION_DEBUGGERARGS));
}

} // namespace cbuilder::win
