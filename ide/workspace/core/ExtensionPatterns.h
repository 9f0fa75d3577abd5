// The "Files with extension" box of find in files: its text split into
// upper-cased wildcard patterns, the entry that searches the project instead,
// and the test of a file name against the patterns.
#pragma once

#include <string>
#include <vector>

namespace velkast::workspace {

// The first entry of the box: search the project's files, not a folder.
inline constexpr wchar_t kProjectFilesEntry[] = L"In all project files (impl. + def)";

// The box's entries in their order.
const std::vector<std::wstring>& ExtensionEntries();

// The patterns of a ";"-separated list, each trimmed and upper-cased; an
// empty piece before a ";" is kept, an empty rest after the last ";" is not.
// An empty text stands for "*.*".
std::vector<std::wstring> SplitExtensionPatterns(const std::wstring& ext);

// Whether the list asks for the project's files: its rest after the last ";",
// trimmed, is the first entry of the box.
bool SearchesProject(const std::wstring& ext);

// Whether a file name, upper-cased, matches at least one (upper-cased) pattern.
bool NameMatchesPatterns(const std::wstring& name, const std::vector<std::wstring>& ExtensionPatterns);

}
