// RecentFileStore: the open-file dialog's recent list in its INI section,
// read and written through the system's profile functions, with files
// compared by their short paths.
#pragma once

#include "scanrep/core/RecentList.h"

#include <string>

namespace scanrep {

class RecentFileStore {
public:
    // Without a file or a section there is no list: nothing is read or written.
    RecentFileStore(std::string iniFileName, std::string section);

    // Reads the list, dropping files that vanished; the section is written
    // back when any was dropped.
    RecentList Load() const;
    // Writes File0 to File29: the entries without gaps, then empty values.
    void Write(const RecentList& list) const;

    // Loads the list, puts the file on top and writes the list back.
    void SetLastFile(const std::string& path) const;
    // Loads the list, removes every entry of the file and writes the list back.
    void RemoveFile(const std::string& path) const;

    static bool FileExists(const std::string& path);
    // The same file when both short paths exist and are equal ignoring case.
    static bool SameFile(const std::string& left, const std::string& right);

private:
    bool HasPlace() const { return !iniFileName_.empty() && !section_.empty(); }

    std::string iniFileName_;
    std::string section_;
};

} // namespace scanrep
