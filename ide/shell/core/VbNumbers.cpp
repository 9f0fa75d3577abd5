// Reading numbers, flags and hexadecimal literals from texts.
#include "VbNumbers.h"

#include "RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace velkast::shell {

namespace {

// Turns texts into numbers along one path: ReadVbNumber trims the text, hands "&H" and "&O"
// literals to ReadRadixLiteral and screens decimal texts before strtod converts them. It answers
// nothing for a text it cannot read. The whole-number and flag readers build on it and turn that
// empty answer into error 13, so they take the same number spellings.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void RaiseTypeMismatch()
{
    throw errors::RuntimeError(13, "Type mismatch");
}

// "&H" or "&O" digits and an optional suffix, the prefix already checked.
std::optional<double> ReadRadixLiteral(const std::string& text)
{
    const int radix = std::toupper(static_cast<unsigned char>(text[1])) == 'H' ? 16 : 8;
    std::string digits = text.substr(2);
    char suffix = '\0';
    if (!digits.empty() && (digits.back() == '&' || digits.back() == '%')) {
        suffix = digits.back();
        digits.pop_back();
    }
    // Eight hexadecimal digits fill 32 bits exactly, but eleven octal digits can hold 33, so the
    // value is checked again after the loop. Leading zeros count towards the limit.
    const size_t maxDigits = radix == 16 ? 8 : 11;
    if (digits.empty() || digits.size() > maxDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        // A character that is no digit becomes radix itself, so one test rejects it along with an
        // 8 or 9 in an octal literal.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c)) ? std::toupper(c) - 'A' + 10
                                                                          : radix;
        if (digit >= radix)
            return std::nullopt;
        value = value * radix + static_cast<std::uint64_t>(digit);
    }
    if (value > 0xFFFFFFFFu)
        return std::nullopt;
    // The digit count matters as well as the value: "&HFFFF" is 16 bits wide and reads as -1,
    // while "&HFFFF&" and "&H0FFFF" are 32 bits wide and read as 65535.
    const bool sixteenBits = suffix == '%' || (suffix == '\0' && value <= 0xFFFF && digits.size() <= 4);
    if (sixteenBits) {
        if (value > 0xFFFF)
            return std::nullopt;
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    }
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

}

std::optional<double> ReadVbNumber(const std::string& text)
{
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty())
        return std::nullopt;
    if (trimmed.size() > 2 && trimmed[0] == '&' &&
        (std::toupper(static_cast<unsigned char>(trimmed[1])) == 'H' ||
         std::toupper(static_cast<unsigned char>(trimmed[1])) == 'O'))
        return ReadRadixLiteral(trimmed);
    // strtod would also take hexadecimal, infinity and NaN spellings.
    const bool plain = std::all_of(trimmed.begin(), trimmed.end(), [](unsigned char c) {
        return std::isdigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    });
    if (!plain)
        return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(trimmed.c_str(), &end);
    // Texts such as "1-2" pass the character test, but strtod stops before their end. One such as
    // "1e999" is read whole and becomes infinite, which is refused too.
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

long ReadVbWholeNumber(const std::string& text)
{
    const std::optional<double> number = ReadVbNumber(text);
    if (!number)
        RaiseTypeMismatch();
    // Halves round to the even neighbour, as the conversion to a whole number does.
    const double rounded = std::nearbyint(*number);
    // The range is tested after rounding: 2147483647.4 still fits, while 2147483647.5 rounds to
    // 2147483648 and overflows. The test must precede the cast, which is undefined for a value out
    // of range.
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        throw errors::RuntimeError(6, "Overflow");
    return static_cast<long>(rounded);
}

bool ReadVbFlag(const std::string& text)
{
    std::string upper = Trimmed(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == "TRUE")
        return true;
    if (upper == "FALSE")
        return false;
    const std::optional<double> number = ReadVbNumber(text);
    if (!number)
        RaiseTypeMismatch();
    // The number is compared unrounded, so "0.5" is True.
    return *number != 0;
}

}
