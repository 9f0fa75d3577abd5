// File helpers of the IDE over the file system: full names for comparing
// files, read-only files, making folders and letting the user choose one.
#pragma once

#include <string>

namespace velkast::shell {

// The full path of FileName in upper case; a relative name is taken in the
// open project's folder, which becomes the current folder. "" when it cannot
// be resolved.
std::wstring GetFullFileName(const std::wstring& FileName);
// True when the file carries the read-only attribute; false when it does
// not or cannot be read.
bool IsFileReadOnly(const std::wstring& FileName);
// The process's current folder, which follows the open project's.
std::wstring CurrentFolder();
// The full Windows path of a name given to the IDE from outside, as the file
// dialogs give it: under Wine a Linux path ("/home/...") becomes the path on
// the drive that Wine maps it to; a relative name is completed with the
// current folder. The name as given when it cannot be resolved.
std::wstring FullWindowsPath(const std::wstring& name);
// Whether the name ends in ".vkp", in any letter case.
bool IsProjectFileName(const std::wstring& FileName);
// Creates every missing folder of strDirName; always true.
bool MakePathAux(const std::wstring& strDirName);
// Lets the user choose a folder in "Selected directory...", starting on
// szInitDir or, when none is given, on the current folder. The folder ends
// in a backslash; "" when the user cancelled.
std::wstring GetFolder(const std::wstring& szInitDir = {});

}
