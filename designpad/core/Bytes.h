// Binary buffers (blobs, store images, clipboard blocks) and their
// little-endian 32-bit fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace designpad {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline void AppendU32(Bytes& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The caller guarantees four readable bytes at offset.
inline std::uint32_t ReadU32(ByteView bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return value;
}

inline void AppendI32(Bytes& out, std::int32_t value)
{
    AppendU32(out, static_cast<std::uint32_t>(value));
}
inline std::int32_t ReadI32(ByteView bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(ReadU32(bytes, offset));
}

} // namespace designpad
