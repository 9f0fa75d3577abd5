// Running Windows programs from a test and registering COM servers with the
// system's own regsvr32, as an installer would.
#pragma once

#include <string>

namespace velkast::testing {

// Runs a command line, waits for it and answers its exit code (-1 when it
// cannot be started).
long RunProgram(const std::wstring& commandLine);

// A command that was run with its standard output and error captured.
struct CapturedRun {
    long exitCode = -1;  // -1 when it could not be started
    std::string output;  // the bytes it wrote to both
};
// Runs a command line in a folder (this program's current folder when empty)
// with standard input empty, and waits for it.
CapturedRun RunCapturingOutput(const std::wstring& commandLine, const std::wstring& folder = {});
// The argument as one word of a command line that the C run-time splits.
std::wstring QuoteArgument(const std::wstring& argument);

// regsvr32 /s <server>, or regsvr32 /u /s <server>; answers the exit code.
long RegisterServer(const std::wstring& serverPath);
long UnregisterServer(const std::wstring& serverPath);

// A folder under the temporary folder, for a test's files, named for the
// test and the process. Wine hands out the same process numbers again after
// a restart, so it may still hold the files of an earlier run.
std::wstring MakeTemporaryFolder(const std::wstring& name);

} // namespace velkast::testing
