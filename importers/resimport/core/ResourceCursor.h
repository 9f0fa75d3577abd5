// Reads the little-endian fields of a compiled resource file inside one
// range of its bytes (a resource header, a dialog template), and never
// outside it: a field that would run past the range's end throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace velkast::resimport {

// A read that would leave the range; offset counts from the file's start.
class ResourceOverrun : public std::runtime_error {
public:
    explicit ResourceOverrun(std::size_t offset) : std::runtime_error("resource overrun"), offset_(offset) {}
    std::size_t Offset() const { return offset_; }

private:
    std::size_t offset_;
};

class ResourceCursor {
public:
    // The range [begin, end) of the file's bytes.
    ResourceCursor(const std::uint8_t* file, std::size_t begin, std::size_t end);

    std::size_t Offset() const { return at_; }

    std::uint16_t Word();
    std::int16_t SignedWord() { return static_cast<std::int16_t>(Word()); }
    std::uint32_t Dword();
    // Peeks at the next word without moving.
    std::uint16_t NextWord() const;
    void Skip(std::size_t count);
    // To the next multiple of four, counted from the file's start: where a
    // dialog item begins when the file is loaded into aligned memory.
    void AlignToDword();
    // A UTF-16 string up to its zero terminator; the cursor ends after it.
    std::u16string String();
    // A menu or window class field: one zero word, 0xFFFF and an ordinal,
    // or a string.
    void SkipNameOrOrdinal();

private:
    void Need(std::size_t count) const;

    const std::uint8_t* file_;
    std::size_t at_;
    std::size_t end_;
};

} // namespace velkast::resimport
