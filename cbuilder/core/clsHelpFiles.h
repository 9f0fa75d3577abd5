// clsHelpFiles: the builder's list of help files, each under a category, kept
// in section "Help Files" of CBUILDER.INI. The IDE asks for the file of a
// class or for the whole list; the options dialog edits it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cbuilder {

struct LibraryState;

class clsHelpFiles {
public:
    explicit clsHelpFiles(const LibraryState& library);

    // Reads the list; a file without entries gives the two built-in ones.
    void LoadHelpFiles();
    // Writes Count and every entry; keys of entries beyond Count stay.
    void SaveHelpFiles();

    std::int16_t HelpFileCount() const;
    // 0 (and a negative count) leaves the list as it is; another count
    // resizes it, keeping the entries that remain.
    void SetHelpFileCount(std::int16_t newCount);
    // Entries are numbered from 1; other numbers read "" and are not written.
    std::string HelpFile(std::int16_t dwIndex) const;
    void SetHelpFile(std::int16_t dwIndex, const std::string& vNewValue);
    std::string HelpFileCategory(std::int16_t dwIndex) const;
    void SetHelpFileCategory(std::int16_t dwIndex, const std::string& vNewValue);

    // Rows 0 to count: element 1 the category and 2 the file of entry i; the
    // elements with an index 0 are empty.
    using HelpListRow = std::array<std::string, 3>;
    std::vector<HelpListRow> GetHelpList() const;
    // The help file of a class: the Win32 help for globals, the library
    // reference for the library's own classes ("Velk..."), "" for any other.
    std::string GetHelpFileForClass(const std::string& sCat) const;

    static constexpr const char* LibraryReference = "Velkast Library Reference";
    static constexpr const char* Win32Help = "Win32 Help";

private:
    struct Entry {
        std::string category;
        std::string fileName;
    };
    bool InRange(std::int16_t dwIndex) const;
    void UseBuiltInEntries();

    const LibraryState& library_;
    std::vector<Entry> entries_;  // entry i at i - 1
};

// Where the file dialog for a help file starts: the folder of txtFile, or the
// current folder when txtFile names no folder.
std::string HelpFileStartFolder(const LibraryState& library, const std::string& txtFile);

} // namespace cbuilder
