// Reading the installed controls out of the class registrations.
#include "ActiveXCatalogue.h"

#include <algorithm>

namespace velkast::documents {

// Builds the control list by walking the class keys in order, keeping those with the needed
// subkeys and reading their texts through ReadDefaultValue. Lookup is a separate linear search
// over the finished list.
std::string ReadDefaultValue(const ClassKey& key)
{
    const std::optional<std::string> bytes = key.DefaultValueBytes(kDefaultValueLimit);
    if (!bytes || bytes->empty())
        return {};
    // The stored zero ends the text; a value stored without one still ends
    // where the value does.
    return bytes->substr(0, bytes->find('\0'));
}

namespace {

// The entry of a class key that has "Control", or nothing.
std::optional<ActiveXEntry> ReadControl(const ClassKey& classes, const std::string& name)
{
    // Tested first, so a class that is no control costs a single failed open.
    if (!classes.OpenSubKey(name + "\\Control"))
        return std::nullopt;
    const std::unique_ptr<ClassKey> entry = classes.OpenSubKey(name);
    if (!entry)
        return std::nullopt;
    const std::unique_ptr<ClassKey> progId = entry->OpenSubKey("ProgID");
    // The 32-bit bitmap key is preferred; the older key is opened only when it is missing.
    std::unique_ptr<ClassKey> bitmap = entry->OpenSubKey("ToolboxBitmap32");
    if (!bitmap)
        bitmap = entry->OpenSubKey("ToolboxBitmap");
    const std::unique_ptr<ClassKey> server = entry->OpenSubKey("InprocServer32");
    // Only the presence of the keys counts: one with an empty default value still passes and
    // leaves an empty text in the entry.
    if (!progId || !bitmap || !server)
        return std::nullopt;
    return ActiveXEntry{ReadDefaultValue(*progId), name, ReadDefaultValue(*entry), ReadDefaultValue(*bitmap),
                        ReadDefaultValue(*server)};
}

}

std::vector<ActiveXEntry> WalkControls(const ClassKey& classes)
{
    std::vector<ActiveXEntry> entries;
    // The cap counts kept entries, not visited keys, so skipped classes do not use it up.
    for (unsigned long index = 0; entries.size() < kMaxActiveXEntries; ++index) {
        const std::optional<std::string> name = classes.SubKeyName(index);
        if (!name)
            break;
        if (std::optional<ActiveXEntry> entry = ReadControl(classes, *name))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

const ActiveXEntry* FindActiveXEntry(const std::vector<ActiveXEntry>& entries, const std::string& text)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const ActiveXEntry& entry) {
        return entry.ProgID == text || entry.ClsId == text;
    });
    // Points into the caller's vector, so it is valid only until that vector changes or goes.
    return found == entries.end() ? nullptr : &*found;
}

}
