// Packed positions of the undo ring: line shifted left 13 bits OR the column.
// Columns above 8191 cannot be represented; they are kept at 8191 so that a
// packed position never spills into the line bits.
#pragma once

#include <algorithm>
#include <cstdint>

namespace velkast::hilitor {

inline constexpr int kPackedColumnLimit = 8191;

inline std::int32_t PackPosition(int line, int column)
{
    return (line << 13) | std::clamp(column, 0, kPackedColumnLimit);
}

inline int PackedLine(std::int32_t packed) { return packed >> 13; }
inline int PackedColumn(std::int32_t packed) { return packed & kPackedColumnLimit; }

}  // namespace velkast::hilitor
