// How the build console starts the built program: where the program lies,
// the command line that starts it, and the command line that starts the
// system debugger on it.
#pragma once

#include <string>

namespace cbuilder {

// The program as it stands when it is absolute (a network path, or a drive
// letter and a colon), otherwise found in the project folder.
std::string ProgramPath(const std::string& projectFolder, const std::string& program);

// The program, in double quotes when it holds a blank and is not quoted
// already, followed by a blank and the arguments when there are any.
std::string ExecCommandLine(const std::string& program, const std::string& arguments);

// The debugger in double quotes, a blank, and its arguments with every
// "%prg%" (in any letter case) replaced by the program, which is quoted when
// it holds a blank; "" when no debugger is set.
std::string DebuggerExecLine(const std::string& program, const std::string& debugger, std::string arguments);

} // namespace cbuilder
