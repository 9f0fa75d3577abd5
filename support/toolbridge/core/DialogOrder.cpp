// The script order of a resource script's dialogs, put back into the
// compiled resource file windres wrote.
#include "DialogOrder.h"

#include <algorithm>

namespace velkast::toolbridge {

namespace {

constexpr std::uint16_t OrdinalMark = 0xFFFF;
constexpr std::uint16_t DialogType = 5;
// DataSize and HeaderSize, then the type and the name.
constexpr std::size_t SizesLength = 8;

// One resource of the file: its header and data, without the padding that
// follows it.
struct Entry {
    std::size_t start = 0;
    std::size_t end = 0;
    bool isDialog = false;
    ResourceName name;
};

std::uint32_t ReadUint(std::string_view bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::size_t Aligned(std::size_t offset)
{
    return (offset + 3) & ~std::size_t(3);
}

// The type or name field at offset within the header that ends at end: an
// ordinal, or a UTF-16 text up to its terminator. Moves offset past it;
// nothing when the field runs past the header.
std::optional<ResourceName> ReadNameField(std::string_view file, std::size_t& offset, std::size_t end)
{
    ResourceName name;
    if (offset + 2 > end)
        return std::nullopt;
    if (ReadUint(file, offset, 2) == OrdinalMark) {
        if (offset + 4 > end)
            return std::nullopt;
        name.isNumber = true;
        name.number = static_cast<std::uint16_t>(ReadUint(file, offset + 2, 2));
        offset += 4;
        return name;
    }
    for (;;) {
        if (offset + 2 > end)
            return std::nullopt;
        const std::uint32_t unit = ReadUint(file, offset, 2);
        offset += 2;
        if (unit == 0)
            return name;
        // Names outside Latin-1 match no listed name.
        name.text += unit < 0x100 ? static_cast<char>(unit) : '\x7F';
    }
}

std::optional<std::vector<Entry>> Walk(std::string_view file)
{
    std::vector<Entry> entries;
    std::size_t offset = 0;
    while (offset < file.size()) {
        if (file.size() - offset < SizesLength)
            return std::nullopt;
        const std::size_t dataSize = ReadUint(file, offset, 4);
        const std::size_t headerSize = ReadUint(file, offset + 4, 4);
        if (headerSize < SizesLength || headerSize > file.size() - offset ||
            dataSize > file.size() - offset - headerSize)
            return std::nullopt;
        Entry entry;
        entry.start = offset;
        entry.end = offset + headerSize + dataSize;
        std::size_t field = offset + SizesLength;
        const std::optional<ResourceName> type = ReadNameField(file, field, offset + headerSize);
        const std::optional<ResourceName> name = type ? ReadNameField(file, field, offset + headerSize) : std::nullopt;
        if (!name)
            return std::nullopt;
        entry.isDialog = type->isNumber && type->number == DialogType;
        entry.name = *name;
        entries.push_back(entry);
        offset = Aligned(entry.end);
    }
    return entries;
}

// The positions of the dialog entries in their new order.
std::vector<std::size_t> DialogsInOrder(const std::vector<Entry>& entries, const std::vector<ResourceName>& order)
{
    std::vector<std::size_t> dialogs;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isDialog)
            dialogs.push_back(i);
    std::vector<std::size_t> ordered;
    std::vector<bool> taken(entries.size(), false);
    for (const ResourceName& name : order) {
        const auto found = std::find_if(dialogs.begin(), dialogs.end(),
                                        [&](std::size_t i) { return !taken[i] && entries[i].name == name; });
        if (found == dialogs.end())
            continue;
        taken[*found] = true;
        ordered.push_back(*found);
    }
    for (std::size_t i : dialogs)
        if (!taken[i])
            ordered.push_back(i);
    return ordered;
}

} // namespace

std::vector<ResourceName> ReadDialogOrder(std::string_view sideFile)
{
    std::vector<ResourceName> names;
    while (!sideFile.empty()) {
        const std::size_t lineEnd = std::min(sideFile.find('\n'), sideFile.size());
        std::string_view line = sideFile.substr(0, lineEnd);
        sideFile.remove_prefix(std::min(lineEnd + 1, sideFile.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() < 3 || line[1] != ' ')
            continue;
        ResourceName name;
        const std::string_view value = line.substr(2);
        if (line[0] == 'S') {
            name.text = value;
        } else if (line[0] == 'N' && value.size() <= 5 &&
                   std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            const unsigned long number = std::stoul(std::string(value));
            if (number > 0xFFFF)
                continue;
            name.isNumber = true;
            name.number = static_cast<std::uint16_t>(number);
        } else {
            continue;
        }
        names.push_back(name);
    }
    return names;
}

std::optional<std::string> WithDialogsInOrder(std::string_view resFile, const std::vector<ResourceName>& order)
{
    const std::optional<std::vector<Entry>> entries = Walk(resFile);
    if (!entries)
        return std::nullopt;
    const std::vector<std::size_t> ordered = DialogsInOrder(*entries, order);
    std::string result;
    result.reserve(resFile.size() + 3);
    std::size_t nextDialog = 0;
    bool moved = false;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        std::size_t chosen = i;
        if ((*entries)[i].isDialog) {
            chosen = ordered[nextDialog++];
            moved = moved || chosen != i;
        }
        const Entry& entry = (*entries)[chosen];
        result.append(resFile.substr(entry.start, entry.end - entry.start));
        result.resize(Aligned(result.size()), '\0');
    }
    if (!moved)
        return std::string(resFile);
    return result;
}

} // namespace velkast::toolbridge
