#include "CompiledResources.h"

namespace velkast::toolbridge {

namespace {

constexpr std::uint16_t OrdinalMark = 0xFFFF;
constexpr std::uint16_t DialogType = 5;
// DataSize and HeaderSize, then the type and the name.
constexpr std::size_t SizesLength = 8;

// The type or name field at offset within the header that ends at end: an
// ordinal, or a UTF-16 text up to its terminator. Moves offset past it;
// nothing when the field runs past the header.
std::optional<ResourceName> ReadNameField(std::string_view file, std::size_t& offset, std::size_t end)
{
    ResourceName name;
    if (offset + 2 > end)
        return std::nullopt;
    if (ReadLittleEndian(file, offset, 2) == OrdinalMark) {
        if (offset + 4 > end)
            return std::nullopt;
        name.isNumber = true;
        name.number = static_cast<std::uint16_t>(ReadLittleEndian(file, offset + 2, 2));
        offset += 4;
        return name;
    }
    for (;;) {
        if (offset + 2 > end)
            return std::nullopt;
        const std::uint32_t unit = ReadLittleEndian(file, offset, 2);
        offset += 2;
        if (unit == 0)
            return name;
        // Names outside Latin-1 match no listed name.
        name.text += unit < 0x100 ? static_cast<char>(unit) : '\x7F';
    }
}

} // namespace

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::size_t AlignedToDword(std::size_t offset)
{
    return (offset + 3) & ~std::size_t(3);
}

std::optional<std::vector<ResourceEntry>> ReadResourceEntries(std::string_view file)
{
    std::vector<ResourceEntry> entries;
    std::size_t offset = 0;
    while (offset < file.size()) {
        if (file.size() - offset < SizesLength)
            return std::nullopt;
        const std::size_t dataSize = ReadLittleEndian(file, offset, 4);
        const std::size_t headerSize = ReadLittleEndian(file, offset + 4, 4);
        if (headerSize < SizesLength || headerSize > file.size() - offset ||
            dataSize > file.size() - offset - headerSize)
            return std::nullopt;
        ResourceEntry entry;
        entry.start = offset;
        entry.headerSize = headerSize;
        entry.end = offset + headerSize + dataSize;
        std::size_t field = offset + SizesLength;
        const std::optional<ResourceName> type = ReadNameField(file, field, offset + headerSize);
        const std::optional<ResourceName> name = type ? ReadNameField(file, field, offset + headerSize) : std::nullopt;
        if (!name)
            return std::nullopt;
        entry.isDialog = type->isNumber && type->number == DialogType;
        entry.name = *name;
        entries.push_back(entry);
        offset = AlignedToDword(entry.end);
    }
    return entries;
}

} // namespace velkast::toolbridge
