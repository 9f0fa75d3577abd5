// clsResString, every string-table entry of a resource script as one table:
// the reader appends the entries of each STRINGTABLE block in file order and
// the writer writes them back as one block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::resources {

class clsResString {
public:
    // Entries are numbered 1 to count; indexes 0 to MaxEntries can be read
    // and written whatever the count.
    static constexpr std::int32_t MaxEntries = 4096;

    bool Dirty = false;   // changed in the editor; regenerated on save
    bool Done = false;    // already written during the current save

    std::int32_t count() const { return count_; }
    // Throws RuntimeError outside 0 to MaxEntries.
    void SetCount(std::int32_t value);

    // ID is the symbol or number; Text the text between the quotes, escapes
    // as the script writes them. An index outside 0 to MaxEntries throws
    // RuntimeError.
    std::string ID(std::int32_t index) const;
    std::string Text(std::int32_t index) const;
    void SetID(std::int32_t index, const std::string& value);
    void SetText(std::int32_t index, const std::string& value);
    // Writes both fields; the count does not change.
    void SetAt(std::int32_t index, const std::string& id, const std::string& text);

    // "STRINGTABLE PRELOAD DISCARDABLE", BEGIN, one line per entry and END,
    // each line followed by lineEnd; "" without entries.
    std::string MakeText(std::string_view lineEnd = "\r\n") const;

private:
    struct Entry {
        std::string ID;
        std::string Text;
    };

    // Throws RuntimeError outside 0 to MaxEntries.
    static void CheckIndex(std::int32_t index);
    Entry& At(std::int32_t index);

    std::int32_t count_ = 0;
    // Grows as entries are written; an index never written reads as "".
    std::vector<Entry> entries_;
};

} // namespace cbuilder::resources
