// Filter lists, start folders and multiple selections of the file dialogs,
// and the font dialog's starting height.
#include "DialogText.h"

#include <cmath>

namespace velkast::shell {

std::string ConvertFilter(const std::string& Filter)
{
    std::string converted = Filter;
    // An empty Filter gets its "|" too and becomes a single NUL. For "Text|*.txt" the appended "|"
    // gives the first closing NUL, and the terminator behind the string's characters is the
    // second.
    if (converted.empty() || converted.back() != '|')
        converted += '|';
    for (char& c : converted) {
        if (c == '|')
            c = '\0';
    }
    return converted;
}

std::string InitialOpenFolder(const std::string& remembered, const std::string& InitDir,
                              const std::string& currentFolder)
{
    if (!remembered.empty() && (InitDir.empty() || InitDir == currentFolder))
        return remembered;
    return InitDir;
}

std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A character other than a blank exists here, so the search from the end succeeds too: "  a b
    // " has its first at 2 and its last at 4, which gives 3 characters.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TextBeforeNul(const std::string& buffer)
{
    const size_t nul = buffer.find('\0');
    // Blanks are trimmed only when there is no NUL; text before a NUL keeps its own.
    return nul == std::string::npos ? TrimBlanks(buffer) : buffer.substr(0, nul);
}

long FontDialogHeight(double size, int logPixelsY)
{
    // nearbyint rounds halves to the even neighbour in the default mode.
    const double points = std::nearbyint(size);
    // Whole points are scaled, not the given size: 8.5 points at 120 pixels per inch become 8,
    // then 13.33 and so -13, where the unrounded size would give -14.
    return -static_cast<long>(std::nearbyint(points * logPixelsY / 72.0));
}

std::string SelectedFiles::GetFirstSelectedFile(const std::string& sz)
{
    remainder_ = sz;
    folder_.clear();
    const size_t nul = remainder_.find('\0');
    if (nul == std::string::npos) {
        remainder_.clear();
        return {};
    }
    // A NUL among the last two characters ends a single full path.
    if (nul + 2 >= remainder_.size()) {
        std::string single = remainder_.substr(0, nul);
        remainder_.clear();
        return single;
    }
    folder_ = remainder_.substr(0, nul);
    // A drive's root such as "C:\" already ends in a backslash and must not get a second one.
    if (!folder_.empty() && folder_.back() != '\\')
        folder_ += '\\';
    remainder_.erase(0, nul + 1);
    return GetNextSelectedFile();
}

std::string SelectedFiles::GetNextSelectedFile()
{
    const size_t nul = remainder_.find('\0');
    if (nul == std::string::npos)
        return {};
    const std::string name = remainder_.substr(0, nul);
    remainder_.erase(0, nul + 1);
    // The NUL that closes the list reads as an empty name; it is answered as "" so that the bare
    // folder is not taken for a file.
    return name.empty() ? std::string() : folder_ + name;
}

}
