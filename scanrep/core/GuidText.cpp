// GuidText: a GUID written in the C-initialiser form that File.CreateNewIID
// hands out and the type library writer reads back.
#include "GuidText.h"

#include <cstdio>

namespace scanrep {

std::string FormatGuidInitializer(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                  std::span<const std::uint8_t, 8> data4)
{
    char text[96];
    std::snprintf(text, sizeof text,
                  "{ 0x%x, 0x%x, 0x%x, { 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x} }",
                  unsigned{data1}, unsigned{data2}, unsigned{data3}, unsigned{data4[0]},
                  unsigned{data4[1]}, unsigned{data4[2]}, unsigned{data4[3]}, unsigned{data4[4]},
                  unsigned{data4[5]}, unsigned{data4[6]}, unsigned{data4[7]});
    return text;
}

} // namespace scanrep
