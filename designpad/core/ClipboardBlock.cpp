// Packing and checking the clipboard block.
#include "ClipboardBlock.h"

namespace designpad {

// Builds and reads one contiguous block whose second word holds the text length in its low 16 bits
// and the image length in its high 16; unpacking copies nothing, so the returned parts are valid
// only as long as the caller's block.
std::optional<Bytes> PackClipboardBlock(std::string_view text, ByteView image)
{
    if (text.size() >= kClipboardPartLimit || image.size() >= kClipboardPartLimit)
        return std::nullopt;
    const auto textLength = static_cast<std::uint32_t>(text.size());
    const auto imageLength = static_cast<std::uint32_t>(image.size());
    Bytes block;
    block.reserve(8 + text.size() + image.size());
    AppendU32(block, textLength + imageLength);
    AppendU32(block, textLength | (imageLength << 16));
    block.insert(block.end(), text.begin(), text.end());
    block.insert(block.end(), image.begin(), image.end());
    return block;
}

std::optional<ClipboardParts> UnpackClipboardBlock(ByteView block)
{
    if (block.size() < 8)
        return std::nullopt;
    const std::uint64_t total = ReadU32(block, 0);
    const std::uint32_t packed = ReadU32(block, 4);
    const std::uint64_t textLength = packed & 0xFFFF;
    const std::uint64_t imageLength = packed >> 16;
    // The sums are 64-bit, so a huge stated total cannot wrap round and pass. Bytes beyond the
    // total are tolerated. A text of 3 and an image of 5 need a total of 8 and at least 16 bytes.
    if (textLength + imageLength != total || 8 + total > block.size())
        return std::nullopt;
    ClipboardParts parts;
    parts.text = std::string_view(reinterpret_cast<const char*>(block.data()) + 8, textLength);
    parts.image = block.subspan(8 + textLength, imageLength);
    return parts;
}

} // namespace designpad
