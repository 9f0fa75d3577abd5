// The file system as the core uses it. Names are ANSI texts in the Windows
// form; the native build turns their "\" into "/" before it opens them.
#pragma once

#include <string>

namespace codescan {

std::string NativePath(const std::string& name);

bool ReadWholeFile(const std::string& name, std::string& content);
// Writes the bytes to a temporary file beside the target and puts it in the
// target's place only when every byte is on disk.
bool ReplaceFileContent(const std::string& name, const std::string& content);

bool FileExists(const std::string& name);
// Deletes the backup name and copies the file to it; failures are ignored.
void CopyToBackup(const std::string& name, const std::string& backupName);
// The directory entry's own spelling of a file's name part, found without
// regard to letter case; empty when no such file is there.
std::string DirectoryEntryName(const std::string& name);
// The current directory, ending in a separator.
std::string CurrentDirectory();
void ChangeDirectory(const std::string& folder);

} // namespace codescan
