// Running Windows programs from a test and registering COM servers with the
// system's own regsvr32, as an installer would.
#pragma once

#include <string>

namespace velkast::testing {

// Runs a command line, waits for it and answers its exit code (-1 when it
// cannot be started).
long RunProgram(const std::wstring& commandLine);

// regsvr32 /s <server>, or regsvr32 /u /s <server>; answers the exit code.
long RegisterServer(const std::wstring& serverPath);
long UnregisterServer(const std::wstring& serverPath);

// A fresh empty folder under the temporary folder, for a test's files.
std::wstring MakeTemporaryFolder(const std::wstring& name);

} // namespace velkast::testing
