// RecentList: the open-file dialog's list of recently chosen files, 30 slots
// kept in an INI section as the keys File0 (most recent) to File29.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scanrep {

inline constexpr std::size_t recentSlotCount = 30;
// Paths longer than this are cut.
inline constexpr std::size_t recentPathLimit = 259;

// Whether a stored path still names a file.
using FileExistsCheck = std::function<bool(const std::string& path)>;
// Whether two paths name one file (the system compares their short forms).
using SameFileCheck = std::function<bool(const std::string& left, const std::string& right)>;

class RecentList {
public:
    // Fills the slots from the values of the keys File0 to File29 (missing
    // ones empty): empty values are skipped, vanished files dropped, the rest
    // take the slots in key order without gaps. Answers whether a file was
    // dropped, in which case the section has to be written back.
    bool Load(const std::vector<std::string>& keyValues, const FileExistsCheck& exists);

    // Puts `path` into slot 0; its earlier entry, if any, leaves its slot and
    // the entries above it move down one, else every entry moves down and the
    // last one falls off. Later entries naming the same file are emptied.
    void PutOnTop(std::string_view path, const SameFileCheck& sameFile);

    // Empties every slot naming the same file as `path`.
    void Remove(std::string_view path, const SameFileCheck& sameFile);

    // The values of File0 to File29 when the list is written back: the
    // non-empty slots in order, then empty values.
    std::vector<std::string> KeyValues() const;

    // The slots as they stand; an empty slot holds no file.
    const std::array<std::string, recentSlotCount>& Slots() const { return slots_; }

private:
    // Index of the first slot naming the same file as `path`, or the count.
    std::size_t Find(const std::string& path, const SameFileCheck& sameFile) const;

    std::array<std::string, recentSlotCount> slots_;
};

// "File" and the slot number: the INI key of a slot.
std::string RecentKeyName(std::size_t slot);

} // namespace scanrep
