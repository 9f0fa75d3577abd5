// clsHelpFiles: the help-file list and its place in CBUILDER.INI.
#include "clsHelpFiles.h"

#include "AnsiText.h"
#include "FileCapacity.h"
#include "LibraryState.h"
#include "UtilsPaths.h"
#include "mdlINIFile.h"

#include <algorithm>
#include <limits>

namespace cbuilder {

namespace {

// Keeps a numbered list of help files in memory and moves it to and from the builder's options
// file. LoadHelpFiles fills entries_ from the file or with the built-in entries; the setters
// change only memory until SaveHelpFiles writes the list back. GetHelpFileForClass turns a class
// name into a category and searches the same list for it.
const char helpFilesSection[] = "Help Files";
constexpr std::uint32_t entryBufferSize = 1020;
// The shortest entry the file can store: "Category1=" and "FileName1=", each
// on a line of its own.
constexpr std::uint32_t shortestStoredEntry = 24;

} // namespace

clsHelpFiles::clsHelpFiles(const LibraryState& library) : library_(library) {}

void clsHelpFiles::LoadHelpFiles()
{
    const std::string file = BuilderOptionsFile(library_);
    std::int32_t count = library_.os->ProfileInt(file, helpFilesSection, "Count", 0);
    // A missing Count reads as 0, so a list saved empty also comes back as the built-in entries.
    if (count <= 0) {
        UseBuiltInEntries();
        return;
    }
    // Count is plain text in an editable file, so it is bounded before memory is reserved for it.
    // Each key with its equals sign takes 10 characters and a line break 2, so an entry needs at
    // least 2 * 12 = 24.
    count = CountFileCanHold(*library_.os, file, count, shortestStoredEntry);
    // HelpFileCount and the entry numbers are 16-bit, so the list stops at 32,767.
    count = std::min<std::int32_t>(count, std::numeric_limits<std::int16_t>::max());
    entries_.assign(static_cast<std::size_t>(count), Entry{});
    for (std::int32_t i = 1; i <= count; ++i) {
        Entry& entry = entries_[static_cast<std::size_t>(i - 1)];
        const std::string number = std::to_string(i);
        entry.category = library_.os->ProfileString(file, helpFilesSection, "Category" + number, "", entryBufferSize);
        entry.fileName = library_.os->ProfileString(file, helpFilesSection, "FileName" + number, "", entryBufferSize);
    }
}

void clsHelpFiles::UseBuiltInEntries()
{
    // The library reference comes first because GetHelpFileForClass falls back on entry 1.
    entries_ = {{LibraryReference, library_.builderFolder + "\\..\\Help\\Vkl.chm"}, {Win32Help, ""}};
}

void clsHelpFiles::SaveHelpFiles()
{
    const std::string file = BuilderOptionsFile(library_);
    // Keys left over from a longer list do no harm, as loading stops at Count.
    library_.os->WriteProfileValue(file, helpFilesSection, "Count", std::to_string(entries_.size()));
    for (std::size_t i = 1; i <= entries_.size(); ++i) {
        const Entry& entry = entries_[i - 1];
        const std::string number = std::to_string(i);
        library_.os->WriteProfileValue(file, helpFilesSection, "Category" + number, entry.category);
        library_.os->WriteProfileValue(file, helpFilesSection, "FileName" + number, entry.fileName);
    }
}

std::int16_t clsHelpFiles::HelpFileCount() const
{
    return static_cast<std::int16_t>(entries_.size());
}

void clsHelpFiles::SetHelpFileCount(std::int16_t newCount)
{
    // Entries added by growing the list have an empty category and file name.
    if (newCount > 0)
        entries_.resize(static_cast<std::size_t>(newCount));
}

bool clsHelpFiles::InRange(std::int16_t dwIndex) const
{
    return dwIndex >= 1 && dwIndex <= HelpFileCount();
}

std::string clsHelpFiles::HelpFile(std::int16_t dwIndex) const
{
    return InRange(dwIndex) ? entries_[static_cast<std::size_t>(dwIndex - 1)].fileName : std::string();
}

void clsHelpFiles::SetHelpFile(std::int16_t dwIndex, const std::string& vNewValue)
{
    if (InRange(dwIndex))
        entries_[static_cast<std::size_t>(dwIndex - 1)].fileName = vNewValue;
}

std::string clsHelpFiles::HelpFileCategory(std::int16_t dwIndex) const
{
    return InRange(dwIndex) ? entries_[static_cast<std::size_t>(dwIndex - 1)].category : std::string();
}

void clsHelpFiles::SetHelpFileCategory(std::int16_t dwIndex, const std::string& vNewValue)
{
    if (InRange(dwIndex))
        entries_[static_cast<std::size_t>(dwIndex - 1)].category = vNewValue;
}

std::vector<clsHelpFiles::HelpListRow> clsHelpFiles::GetHelpList() const
{
    // One row more than there are entries, so that row i holds entry i.
    std::vector<HelpListRow> list(entries_.size() + 1);
    for (std::size_t i = 1; i <= entries_.size(); ++i)
        list[i] = {"", entries_[i - 1].category, entries_[i - 1].fileName};
    return list;
}

std::string clsHelpFiles::GetHelpFileForClass(const std::string& sCat) const
{
    // Only the first four letters decide, in any case; a shorter name is compared as it is.
    std::string category;
    if (sCat.empty() || sCat == "Globals")
        category = Win32Help;
    else if (LowerCase(sCat.substr(0, 4)) == "velk")
        category = LibraryReference;
    else
        return "";
    for (const Entry& entry : entries_) {
        if (entry.category == category)
            return entry.fileName;
    }
    // No entry has the wanted category: the first file serves instead, or "" when the list is
    // empty.
    return HelpFile(1);
}

std::string HelpFileStartFolder(const LibraryState& library, const std::string& txtFile)
{
    // ExtractPath would turn "help.chm" into "h\", so a name without a folder is handled here.
    if (txtFile.find('\\') == std::string::npos) {
        std::string folder = library.os->CurrentFolder();
        // A drive's root such as "C:\" already ends with a backslash.
        if (folder.empty() || folder.back() != '\\')
            folder += '\\';
        return folder;
    }
    return ExtractPath(txtFile);
}

} // namespace cbuilder
