// A SQLite database made for a test through the same ODBC driver the wizard
// reads it with: a table of every column kind with an auto-increment key,
// names with a blank, ".", "]" and a quote, and a view.
#pragma once

#include <string>

namespace tabulo::testing {

// A fresh temporary folder of the test, made empty.
std::wstring TestFolder(const std::wstring& name);
// Makes the fixture database at path (which must not exist yet).
void MakeSqliteFixture(const std::wstring& path);
// The file's bytes.
std::string FileBytes(const std::wstring& path);
bool FileExists(const std::wstring& path);
void WriteFile(const std::wstring& path, const std::string& bytes);

inline constexpr wchar_t kOddTable[] = L"Odd \"Names\" [x].y";

} // namespace tabulo::testing
