// The checked-in sample project, copied into a fresh folder for each test
// that changes it, and the paths of the test data.
#pragma once

#include <string>

namespace codescan::win::testing {

// A copy of tests/data/sample in its own temporary folder; answers the
// folder, ending in a backslash.
std::string CopySample(const std::string& name);
// Writes a text file, answering its full name.
std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text);

} // namespace codescan::win::testing
