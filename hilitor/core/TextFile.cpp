// Text file reading and writing for the editor.
#include "TextFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace velkast::hilitor {

namespace {

namespace fs = std::filesystem;

// Splits file bytes into trimmed line views, expands TABs, and replaces files on disk by way of a
// temporary one. The views from SplitFileText point into the bytes passed in, and TABs inside them
// are left for ExpandTabsInto. Saving runs WriteAll on a path beside the target and then renames.
// File system errors come back as false or none, except in BackupFile, which drops them.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }

// Leading control codes go only from a line that ended in LF, and a leading TAB stops that trim;
// trailing ones go from each line, TABs included. A line of code 1, TAB, "ab", TAB keeps TAB and
// "ab".
std::string_view CleanLine(std::string_view raw, bool endedByLf)
{
    std::size_t first = 0;
    if (endedByLf) {
        while (first < raw.size() && IsControl(raw[first]) && raw[first] != '\t')
            ++first;
    }
    std::size_t last = raw.size();
    while (last > first && IsControl(raw[last - 1]))
        --last;
    return raw.substr(first, last - first);
}

fs::path TemporaryPathFor(const fs::path& path)
{
    fs::path temporary = path;
    temporary += ".~tmp";
    return temporary;
}

bool WriteAll(const fs::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so a full disk may show only here; the check must
    // come after it.
    file.close();
    return !file.fail();
}

}  // namespace

std::string ExpandTabs(std::string_view text)
{
    std::string expanded;
    ExpandTabsInto(expanded, text);
    return expanded;
}

void ExpandTabsInto(std::string& target, std::string_view text)
{
    if (text.find('\t') == std::string_view::npos) {
        target.assign(text);
        return;
    }
    // From here on text must not view target itself, as target is overwritten while text is read.
    target.clear();
    target.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            target.append(kTabWidth, ' ');
        else
            target.push_back(c);
    }
}

TextFileLines SplitFileText(std::string_view bytes)
{
    TextFileLines result;
    const std::size_t lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (lineEnds == 0)
        result.unixFormat = false;
    result.lines.reserve(lineEnds + 1);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            result.lines.push_back(CleanLine(bytes.substr(start), false));
            break;
        }
        std::string_view raw = bytes.substr(start, lf - start);
        // The CR is taken off here to record the CR-LF; CleanLine would drop it without a trace.
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
            result.unixFormat = false;
        }
        result.lines.push_back(CleanLine(raw, true));
        start = lf + 1;
    }
    return result;
}

int StoreLinesFor(const TextFileLines& file)
{
    const int lines = static_cast<int>(file.lines.size());
    // "a\nb\n" splits into two lines and needs 3, "a\n\n" already ends in its empty line and needs
    // 2, and a file without lines needs 1.
    return lines == 0 || !file.lines.back().empty() ? lines + 1 : lines;
}

std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // One read of the whole size: a large file is read at the speed of the
    // file system, not one character at a time.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken gives fewer bytes; the rest of the zero filling
    // is cut off.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        return std::nullopt;
    return bytes;
}

bool WriteFileSafely(const fs::path& path, std::string_view bytes)
{
    const fs::path temporary = TemporaryPathFor(path);
    std::error_code error;
    if (!WriteAll(temporary, bytes)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

fs::path BackupPath(const fs::path& path)
{
    fs::path backup = path;
    backup += ".bak";
    return backup;
}

void BackupFile(const fs::path& path)
{
    std::error_code error;
    if (!fs::exists(path, error))
        return;
    const fs::path backup = BackupPath(path);
    // copy_file without options refuses an existing target, so the old backup has to go first.
    fs::remove(backup, error);
    fs::copy_file(path, backup, error);
}

}  // namespace velkast::hilitor
