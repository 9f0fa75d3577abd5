// The lines the build commands and the build console print to the Build pane
// that carry values: the frames around a run, the command being executed and
// the report of a program that is not started after a failed build.
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder {

// "--------------- Win32 - Debug ---------------"
std::string ConfigurationFrameLine(const std::string& configuration);
// "--------------- Win32 - Debug - Compiling main.cpp --------------"; the
// file's folder is left out.
std::string CompileFrameLine(const std::string& configuration, const std::string& fileName);
// "---> Executing nmake /f makefile.mak <---"
std::string ExecutingLine(const std::string& commandLine);
// "Process exit code is 2 - can not start DEBUG\DEMO.EXE": the code in upper
// case hexadecimal (a negative code as its 32 bits), the program upper-cased.
std::string ExitCodeLine(std::int32_t exitCode, const std::string& program);

} // namespace cbuilder
