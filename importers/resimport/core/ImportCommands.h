// The command lines through which the import tool runs its two outside
// programs, the resource compiler and Formport.
#pragma once

#include <string>

namespace velkast::resimport {

// The folder the compiler runs in: the script path up to its last
// backslash; "" (the current folder) for a path without one.
std::string ScriptFolder(const std::string& scriptPath);

// RC /fo "<compiled file>" /i Debug /i Release "<script>": the compiler
// searches the script's Debug and Release subfolders for included files
// and writes the compiled file under the temporary name.
std::string RcCommandLine(const std::string& compiledFile, const std::string& scriptPath);

// The text in double quotes, as one argument that the C run time of the
// program started gives back unchanged: a double quote inside, and the
// backslashes before it or before the closing quote, are escaped.
std::string QuotedArgument(const std::string& text);

// The program a command line starts: its first word, in double quotes or up
// to the first blank.
std::string ProgramOfCommandLine(const std::string& commandLine);
// Whether a program is named without any folder, so that it is to be
// looked for on the Path.
bool IsBareProgramName(const std::string& program);

// formport.exe in the tool's folder, then the Visual Basic form, the form
// file to write and the C++ class name, each quoted.
std::string FormportCommandLine(const std::string& installDir, const std::string& vbFile,
                                const std::string& formFile, const std::string& className);

} // namespace velkast::resimport
