// The folder part of a path, as the export names the form files beside
// the implementation file.
#pragma once

#include <string>

namespace velkast::resimport {

// The path up to and including its last backslash; "" when it has none.
std::string GetFolderPart(const std::string& path);

} // namespace velkast::resimport
