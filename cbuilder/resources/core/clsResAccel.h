// clsResAccel, one ACCELERATORS resource of a resource script: its name and
// its entries, each a key, a command ID, its type and its options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::resources {

class clsResAccel {
public:
    // The most entries a table holds.
    static constexpr std::int32_t MaxEntries = 4096;

    std::string Name;            // the resource name
    bool Dirty = false;          // changed in the editor; regenerated on save
    bool Deleted = false;        // deleted in the editor; its lines go on save
    bool Done = false;           // already written during the current save
    // Read from a statement without option words ("IDR_MAIN ACCELERATORS");
    // the statement is written back in that form.
    bool ShortStatement = false;

    // The number of entries. The reader and the editor add an entry by
    // raising the count by one and filling the new last entry; SetCount
    // throws RuntimeError beyond MaxEntries.
    std::int32_t count() const { return static_cast<std::int32_t>(entries_.size()); }
    void SetCount(std::int32_t value);

    // One field of an entry (1 to count). Reading outside gives "" or false;
    // writing outside does nothing. Writing does not set Dirty.
    // Key is the key as the script writes it: a quoted character or caret
    // sequence with its quotes, a virtual-key name "VK_...", or a number.
    std::string ID(std::int32_t index) const;
    std::string Key(std::int32_t index) const;
    bool Virtual(std::int32_t index) const;
    bool Control(std::int32_t index) const;
    bool Alt(std::int32_t index) const;
    bool Shift(std::int32_t index) const;
    bool Noinvert(std::int32_t index) const;
    void SetID(std::int32_t index, const std::string& value);
    void SetKey(std::int32_t index, const std::string& value);
    void SetVirtual(std::int32_t index, bool value);
    void SetControl(std::int32_t index, bool value);
    void SetAlt(std::int32_t index, bool value);
    void SetShift(std::int32_t index, bool value);
    void SetNoinvert(std::int32_t index, bool value);

    // Removes the entry; the following ones move one down.
    void Delete(std::int32_t index);

    // The table's script text: the statement, BEGIN, one line per entry and
    // END, lines joined by lineEnd and no end after END; "" without entries.
    // Normalises every entry's Key as it writes it (see NormalisedKey).
    std::string MakeText(std::string_view lineEnd = "\r\n");

    // A key as the table writes it: a virtual-key name or a number bare, any
    // other key in double quotes.
    static std::string NormalisedKey(std::string_view key);

private:
    struct Entry {
        std::string ID;
        std::string Key;
        bool Virtual = false;
        bool Control = false;
        bool Alt = false;
        bool Shift = false;
        bool Noinvert = false;
    };

    const Entry* At(std::int32_t index) const;
    Entry* At(std::int32_t index);

    std::vector<Entry> entries_;
};

} // namespace cbuilder::resources
