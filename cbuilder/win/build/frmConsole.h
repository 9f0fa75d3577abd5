// frmConsole: the builder's hidden window that holds its two console
// runners. It prints what make, the compiler and the resource compiler write
// into the Build pane, frames each run, and after a successful Run or Debug
// starts the built program: plainly, under the system debugger, or through
// the debug console program.
#pragma once

#include "BuildDocuments.h"
#include "LibraryState.h"
#include "TextOutput.h"

#include "Form.h"

#include <cstdint>
#include <string>

namespace cbuilder::win {

class frmConsole : public velkast::forms::Form {
public:
    explicit frmConsole(LibraryState& library);

    // Runs the resource compiler for the resource model.
    TextOutput rcConsole;
    // Runs make and the compiler for the build commands.
    TextOutput console;

    // Where everything is printed; may be unset.
    BuildDocuments m_docs;
    // The program to start when console's run ends ("" for none), its
    // current folder ("" = inherit) and its arguments; m_runAfter is
    // cleared once used.
    std::string m_runAfter;
    std::string m_startDir;
    std::string m_programArgs;
    bool m_startWithConsole = false;
    // Checked before m_startWithConsole.
    bool m_startSystemDebugger = false;
    // Set when console's run has ended; the batch build waits for it.
    bool Finished = false;

    // Starts a program on its own in DefaultDir ("" = the current folder);
    // its process id, or 0 when it could not be started.
    std::int32_t ExecCmd(const std::string& prgName, const std::string& DefaultDir, const std::string& CmdLine);
    // The line that starts the system debugger (builder options 11 and 12)
    // on prgLine; "" when no debugger is set.
    std::string GetDebuggerExecLine(const std::string& prgLine);

    void console_StartProgram();
    void console_TextOut(const std::string& TextLine);
    void console_EndProgram();
    void rcConsole_StartProgram();
    void rcConsole_TextOut(const std::string& TextLine);
    void rcConsole_EndProgram();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    void Print(const std::string& line);
    void runExternalProgram();
    void StartUnderSystemDebugger();
    void StartThroughDebugConsole();

    LibraryState& library_;
};

} // namespace cbuilder::win
