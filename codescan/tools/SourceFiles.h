// The C and C++ sources a tool or a benchmark is pointed at: every such file
// under a folder, or the names of a list file, and the kind each joins a
// project as.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace codescan::tools {

// Every C or C++ source or header under the folder, in name order.
std::vector<std::string> SourcesUnder(const std::string& folder);
// The names in a list file, one a line.
std::vector<std::string> SourcesListed(const std::string& listFile);

// Headers join a project as definition files, everything else as
// implementation files.
std::int16_t FileTypeOf(const std::string& name);

} // namespace codescan::tools
