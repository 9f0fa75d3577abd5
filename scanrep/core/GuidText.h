// GuidText: a GUID written in the C-initialiser form that File.CreateNewIID
// hands out and the type library writer reads back.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace scanrep {

// "{ 0x1bb1be4, 0x171d, 0x11d2, { 0xa9, 0xd5, 0xc6, 0xa1, 0xa, 0x0, 0x0, 0x0} }"
// from the GUID's fields: lower-case hexadecimal without leading zeros.
std::string FormatGuidInitializer(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                  std::span<const std::uint8_t, 8> data4);

} // namespace scanrep
