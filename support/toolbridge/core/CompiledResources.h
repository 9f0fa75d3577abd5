// The resources of a compiled resource file (.res) as a list of places:
// each resource is its header (DataSize, HeaderSize, type, name and the
// rest) and its data, and the next one begins on a four-byte boundary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkast::toolbridge {

struct ResourceName {
    bool isNumber = false;
    std::uint16_t number = 0;
    std::string text; // the name's characters as bytes, for a named resource

    bool operator==(const ResourceName&) const = default;
};

// One resource of the file: its header and data, without the padding that
// follows it.
struct ResourceEntry {
    std::size_t start = 0;
    std::size_t headerSize = 0;
    std::size_t end = 0;
    bool isDialog = false; // of the type RT_DIALOG
    ResourceName name;
};

// The file's resources in the file's order; nothing when the bytes are not
// a compiled resource file.
std::optional<std::vector<ResourceEntry>> ReadResourceEntries(std::string_view file);

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset, int size);
std::size_t AlignedToDword(std::size_t offset);

} // namespace velkast::toolbridge
