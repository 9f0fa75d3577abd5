// Reading and writing the editor's text files: line splitting with CR-LF or
// LF detection and TAB expansion, safe replacement of the target on save,
// and ".bak" backup copies.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkast::hilitor {

inline constexpr int kTabWidth = 4;

// The editor lines of file contents, as views into them: each without its
// line end and trimmed of control codes as the editor trims them, its TABs
// still to be expanded (ExpandTabs). The views live as long as the contents.
struct TextFileLines {
    std::vector<std::string_view> lines;
    bool unixFormat = true;  // false when any line ended in CR-LF, or no LF at all
};

// Splits file contents into editor lines; a final line end starts no line.
TextFileLines SplitFileText(std::string_view bytes);

// Lines the editor's store needs for a file, counting the empty line it ends with.
int StoreLinesFor(const TextFileLines& file);

// None when the file cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes a temporary file beside the target and moves it over the target
// only when every byte was written, so a failure never damages the file.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Copies the file to its name with ".bak" appended; failures are ignored.
void BackupFile(const std::filesystem::path& path);

std::filesystem::path BackupPath(const std::filesystem::path& path);

// Each TAB becomes 4 spaces, wherever it stands.
std::string ExpandTabs(std::string_view text);
// The same into target, whose room is used again.
void ExpandTabsInto(std::string& target, std::string_view text);

}  // namespace velkast::hilitor
