// The one "is a number" of the resource script editor.
#include "ResourceNumber.h"

#include <cstdint>

namespace cbuilder::resources {

namespace {

// Reads a whole text as a 32-bit number: ResourceNumberValue takes off the sign and the 0x prefix,
// and Magnitude adds up the digits that remain. One character that is no digit of the base refuses
// the whole text, blanks and suffixes included.
int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // The letters a to f give 10 to 15, which base 10 turns into -1 here.
    return value < base ? value : -1;
}

// The magnitude of digits in base, nothing when empty, not digits or above 32 bits.
std::optional<std::uint64_t> Magnitude(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ResourceNumberValue(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::optional<std::uint64_t> magnitude;
    // A bare "0x" is too short for this branch and fails as a decimal at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        magnitude = Magnitude(text.substr(2), 16);
    else
        magnitude = Magnitude(text, 10);
    // The lowest negative number is -2147483648, while 4294967295 without a sign is taken and
    // becomes -1.
    if (!magnitude || (negative && *magnitude > 0x80000000u))
        return std::nullopt;
    const std::uint32_t bits = static_cast<std::uint32_t>(*magnitude);
    // Negating the unsigned bits avoids the signed overflow that 0x80000000 would cause.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

bool IsResourceNumber(std::string_view text)
{
    return ResourceNumberValue(text).has_value();
}

} // namespace cbuilder::resources
