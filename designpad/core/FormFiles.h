// The files of a form on disk: the side file's name, backups, and whole-file
// reading and replacing.
#pragma once

#include "Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace designpad {

// The form file's path with the extension of its file name replaced by
// ".dtx" (appended when the name has none).
std::string DtxPathFor(std::string_view formPath);
// The whole name with ".bak" appended.
std::string BackupPathFor(std::string_view path);
// Deletes an old backup and copies the file to it; failures are ignored.
void MakeBackupCopy(const std::string& path);
std::optional<Bytes> ReadWholeFile(const std::string& path);
// Writes the bytes to a temporary file beside path; its name, or nothing
// when it could not be written whole (nothing is left behind then).
std::optional<std::string> WriteTemporaryFile(const std::string& path, ByteView bytes);
// Puts a temporary file in the place of path.
bool ReplaceWithTemporary(const std::string& temporary, const std::string& path);
void RemoveFile(const std::string& path);

} // namespace designpad
