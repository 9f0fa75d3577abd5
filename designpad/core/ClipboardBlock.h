// The designer's private clipboard block: total, the packed 16-bit lengths of
// the text and the store image, then the text and the image.
#pragma once

#include "Bytes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace designpad {

// Each length has 16 bits in the packed word: a text or an image of 64 KiB or
// more cannot be copied.
constexpr std::uint32_t kClipboardPartLimit = 0x10000;

// The block of total + 8 bytes; nothing when the text or the image reaches
// kClipboardPartLimit.
std::optional<Bytes> PackClipboardBlock(std::string_view text, ByteView image);

struct ClipboardParts {
    std::string_view text;
    ByteView image;
};

// The two parts of a block, in place. A block is accepted only when it holds
// its header, 8 + text + image fits inside it, and text + image equals the
// total it states.
std::optional<ClipboardParts> UnpackClipboardBlock(ByteView block);

} // namespace designpad
