// The two functions of Wine through which a Windows program reaches Linux:
// the Linux name of a Windows path, and starting a Linux program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkast::toolbridge {

// Whether the program runs under Wine (both functions are there).
bool RunningUnderWine();
// The Linux path of a Windows path (UTF-8); nothing when Wine cannot say.
std::optional<std::string> UnixPath(const std::wstring& windowsPath);
// Runs a Linux program (found through the Linux PATH) and waits for it;
// answers its exit code (255 when a signal ended it).
int RunLinuxProgram(const std::vector<std::string>& argv);

} // namespace velkast::toolbridge
