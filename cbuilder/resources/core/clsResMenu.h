// clsResMenu, one MENU resource of a resource script: its name and its
// entries as a flat list in file order, each entry with its nesting level
// (0 for the items of the menu bar). An entry is a popup when the next
// entry's level is greater than its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::resources {

class clsResMenu {
public:
    // The most entries a menu holds (the count is a 16-bit field).
    static constexpr std::int16_t MaxEntries = 32767;

    std::string menuID;          // the resource name, as written in the script
    bool Dirty = false;          // changed in the editor; regenerated on save
    bool Deleted = false;        // deleted in the editor; its lines go on save
    bool Done = false;           // already written during the current save
    bool Verified = false;       // set by a successful Verify
    std::int32_t Numeric = -1;   // numeric value of menuID from the symbol header
    // Read from a statement without option words ("IDR_MAIN MENU"); the
    // statement is written back in that form.
    bool ShortStatement = false;

    std::int16_t MenuCount() const { return static_cast<std::int16_t>(entries_.size()); }

    // One field of an entry (1 to MenuCount). Reading outside gives "", 0 or
    // false; writing outside does nothing. Writing does not set Dirty.
    std::string Text(std::int16_t index) const;
    std::string ID(std::int16_t index) const;
    std::int16_t level(std::int16_t index) const;
    bool Separator(std::int16_t index) const;
    bool Grayed(std::int16_t index) const;
    bool Inactive(std::int16_t index) const;
    bool Checked(std::int16_t index) const;
    void SetText(std::int16_t index, const std::string& value);
    void SetID(std::int16_t index, const std::string& value);
    void Setlevel(std::int16_t index, std::int16_t value);
    void SetSeparator(std::int16_t index, bool value);
    void SetGrayed(std::int16_t index, bool value);
    void SetInactive(std::int16_t index, bool value);
    void SetChecked(std::int16_t index, bool value);

    // Appends an empty entry of level 0; answers its index. Throws
    // RuntimeError when the menu already holds MaxEntries.
    std::int16_t InsertNew();
    // Inserts an empty entry at index with the level of the entry there.
    void InsertBefore(std::int16_t index);
    void Delete(std::int16_t index);
    void Exchange(std::int16_t i1, std::int16_t i2);
    // Removes every entry and resets the name and the writer's flags.
    void Reinitialize();

    // "" when the menu may be written, else the first problem found.
    std::string Verify();
    // The menu's script text, each line followed by lineEnd; "" without entries.
    std::string MakeText(std::string_view lineEnd = "\r\n") const;
    // A name for the command handler of an entry, from its text and its parents'.
    std::string GetDeclarativeName(std::int16_t index) const;

private:
    struct Entry {
        std::string Text;
        std::string ID;
        std::int16_t level = 0;
        bool Separator = false;
        bool Grayed = false;
        bool Inactive = false;
        bool Checked = false;
    };

    const Entry* At(std::int16_t index) const;
    Entry* At(std::int16_t index);
    bool IsPopup(std::int16_t index) const;
    std::string FormatEntry(std::int16_t index) const;
    std::string OutFormat__(std::int16_t index, bool popup) const;
    std::string GetCleanName__(std::int16_t index) const;

    std::vector<Entry> entries_;
};

} // namespace cbuilder::resources
