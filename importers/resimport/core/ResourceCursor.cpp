/*
 * Reads fields one after another, each through Need, which throws before a byte beyond the range
 * is touched.
 */
#include "ResourceCursor.h"

namespace velkast::resimport {

ResourceCursor::ResourceCursor(const std::uint8_t* file, std::size_t begin, std::size_t end)
    : file_(file), at_(begin), end_(end)
{
}

void ResourceCursor::Need(std::size_t count) const
{
    // Compares with what is left instead of adding, as at_ + count could overflow.
    if (at_ > end_ || end_ - at_ < count)
        throw ResourceOverrun(at_);
}

std::uint16_t ResourceCursor::NextWord() const
{
    Need(2);
    return static_cast<std::uint16_t>(file_[at_] | (file_[at_ + 1] << 8));
}

std::uint16_t ResourceCursor::Word()
{
    const std::uint16_t value = NextWord();
    at_ += 2;
    return value;
}

std::uint32_t ResourceCursor::Dword()
{
    // Two statements fix the order of the reads, which a single expression would leave open.
    const std::uint32_t low = Word();
    return low | (static_cast<std::uint32_t>(Word()) << 16);
}

void ResourceCursor::Skip(std::size_t count)
{
    Need(count);
    at_ += count;
}

void ResourceCursor::AlignToDword()
{
    // An offset of 6 skips 2; at 8 the outer remainder turns 4 into 0.
    Skip((4 - at_ % 4) % 4);
}

std::u16string ResourceCursor::String()
{
    std::u16string text;
    for (char16_t c = Word(); c != 0; c = Word())
        text += c;
    return text;
}

void ResourceCursor::SkipNameOrOrdinal()
{
    const std::uint16_t first = Word();
    if (first == 0xFFFF)
        Word();
    else if (first != 0)
        String();
}

} // namespace velkast::resimport
