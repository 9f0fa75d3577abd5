// BinaryRecords: the records of a BinaryFile, back to back with no header: a
// number is 4 bytes, a 32-bit signed integer little-endian; a string is its
// byte count as a number, then that many ANSI bytes (none for a count of 0).
#include "BinaryRecords.h"

#include <algorithm>
#include <array>
#include <limits>

namespace scanrep {

namespace {

constexpr std::size_t numberSize = 4;
// Strings are read in pieces of this size, so that a damaged count cannot
// make the reader allocate more than the source really holds.
constexpr std::size_t readPiece = 4096;

} // namespace

void RecordWriter::WriteNumber(std::int32_t number)
{
    const auto value = static_cast<std::uint32_t>(number);
    std::array<char, numberSize> bytes;
    for (std::size_t i = 0; i < numberSize; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    sink_.Write({bytes.data(), bytes.size()});
}

void RecordWriter::WriteString(std::string_view text)
{
    const std::size_t maxCount = std::numeric_limits<std::int32_t>::max();
    const std::string_view kept = text.substr(0, std::min(text.size(), maxCount));
    WriteNumber(static_cast<std::int32_t>(kept.size()));
    if (!kept.empty())
        sink_.Write(kept);
}

std::int32_t RecordReader::ReadNumber()
{
    std::array<char, numberSize> bytes;
    if (source_.Read(bytes) != numberSize)
        return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < numberSize; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> RecordReader::ReadString()
{
    const std::int32_t count = ReadNumber();
    if (count < 1)
        return std::nullopt;

    std::string text;
    auto left = static_cast<std::size_t>(count);
    std::array<char, readPiece> piece;
    while (left > 0) {
        const std::size_t wanted = std::min(left, piece.size());
        const std::size_t got = source_.Read({piece.data(), wanted});
        text.append(piece.data(), got);
        if (got < wanted)
            break;
        left -= got;
    }
    return text.substr(0, text.find('\0'));
}

} // namespace scanrep
