// Path helpers of the IDE: full names for comparing files, the folder and file
// parts of a path, and a path written relative to another one.
#pragma once

#include <string>

namespace velkast::shell {

// Whether a name is already a full path: longer than two characters, with a
// drive letter and colon or "\\\\" at the start.
bool IsFullFileName(const std::string& FileName);

// The folder part of szFull with its trailing backslash; empty when szFull is a
// bare file name.
std::string ExtractPath(const std::string& szFull);

// The part after the last backslash; with bRemoveExtension cut before its
// first dot.
std::string ExtractFilename(const std::string& szFull, bool bRemoveExtension);

// szInputPath written relative to the folder part of szPath, or unchanged when
// the two begin with different drives (compared case-sensitively).
std::string RelativePath(const std::string& szInputPath, const std::string& szPath);

}
