// The folder browser's text rules: the start folder split into its drive and
// path, the drive list entry it selects, and the folder answered.
#pragma once

#include <string>
#include <vector>

namespace velkast::shell {

struct InitDirParts {
    std::wstring drive; // up to and including the first ":", in upper case; empty without one
    std::wstring path;  // the rest
};

InitDirParts SplitInitDir(const std::wstring& initDir);

// The index of the first drive list entry whose beginning, of the drive
// part's length and in upper case, equals the drive part; -1 for none.
int FindDriveEntry(const std::vector<std::wstring>& entries, const std::wstring& drive);

// The folder with a backslash appended when it does not end in one.
std::wstring FolderWithBackslash(const std::wstring& folder);

}
