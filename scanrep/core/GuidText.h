// GuidText: a GUID written in the C-initialiser form that File.CreateNewIID
// hands out and the type library writer reads back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace scanrep {

// "{ 0x1bb1be4, 0x171d, 0x11d2, { 0xa9, 0xd5, 0xc6, 0xa1, 0xa, 0x0, 0x0, 0x0} }"
// from the GUID's fields: lower-case hexadecimal without leading zeros.
std::string FormatGuidInitializer(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                  std::span<const std::uint8_t, 8> data4);

struct GuidFields {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
};

// Reads the C-initialiser form back. Blanks may stand, in any number or not
// at all, around every brace, comma and number; each number is written "0x"
// and hexadecimal digits. A text that does not follow the form, or a number
// too large for its field, gives nothing; text after the last brace is ignored.
std::optional<GuidFields> ParseGuidInitializer(std::string_view text);

} // namespace scanrep
