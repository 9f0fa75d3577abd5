// Path helpers of the IDE: full names for comparing files, the folder and file
// parts of a path, and a path written relative to another one.
#pragma once

#include <string>

namespace velkast::shell {

// The full path of FileName in upper case. A name already absolute (a drive
// letter and colon, or "\\" at the start, and longer than two characters) is
// only upper-cased; any other is resolved against folder, the open project's
// folder. An empty text when it cannot be resolved.
std::string GetFullFileName(const std::string& FileName, const std::string& folder);

// Resolves name against folder as the system's full-path function does:
// drive-rooted and relative names, "." and ".." parts. Empty when folder is not
// a full path.
std::string ResolveFullPath(const std::string& name, const std::string& folder);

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
