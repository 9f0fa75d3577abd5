// Whole-file reading, writing and touching through the Win32 file API, with
// the sharing modes Scanrep's classes promise their clients.
#pragma once

#include <string>
#include <string_view>

namespace scanrep {

enum class ReadOutcome { read, cannotOpen, cannotRead };

// Opens the existing file for reading (shared for reading) and reads it whole.
ReadOutcome ReadWholeFile(const std::wstring& path, std::string& bytes);

// Creates or truncates the file (shared for reading and writing) and writes
// the bytes; false when it cannot be created or not every byte was written.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);

// Sets the file's creation, last-access and last-write times to now; false
// when it cannot be opened for reading and writing.
bool TouchFile(const std::wstring& path);

} // namespace scanrep
