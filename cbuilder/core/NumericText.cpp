// Numbers written as text.
#include "NumericText.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace cbuilder {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The -1 for any other character ends the digit loop in ReadNumber, which goes on while the answer
// is 0 or more.
int HexDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a number at text[at...]; answers its value and moves at behind it,
// or nothing (at unchanged) when no number stands there.
std::optional<double> ReadNumber(std::string_view text, std::size_t& at)
{
    std::size_t pos = at;
    // The hexadecimal form is tried before a sign is looked for, so it takes none: "-&H10" goes on
    // to the decimal part, finds no digit behind the sign and is no number.
    if (pos + 1 < text.size() && text[pos] == '&' && (text[pos + 1] == 'H' || text[pos + 1] == 'h')) {
        pos += 2;
        double value = 0;
        std::size_t digits = 0;
        // "&H1F" gives 1 * 16 + 15 = 31. A seventeenth digit is left unread, so at stops before
        // it. The value is never taken as negative: "&HFFFF" is 65535, which fits 32 bits but not
        // 16.
        for (; pos < text.size() && HexDigit(text[pos]) >= 0 && digits < 16; ++pos, ++digits)
            value = value * 16 + HexDigit(text[pos]);
        if (digits == 0)
            return std::nullopt;
        at = pos;
        return value;
    }
    std::string number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        number += text[pos++];
    // Digits on both sides of the point count together, so "5." and ".5" are numbers while "." or
    // a lone sign is not.
    std::size_t mantissaDigits = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++mantissaDigits)
        number += text[pos];
    if (pos < text.size() && text[pos] == '.') {
        number += text[pos++];
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++mantissaDigits)
            number += text[pos];
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    // An exponent is taken only when a digit follows the letter and its optional sign. In "2e+"
    // the number is 2 and at stays on the "e", which makes the text as a whole not numeric.
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t exponentAt = pos + 1;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-'))
            ++exponentAt;
        if (exponentAt < text.size() && IsDigit(text[exponentAt])) {
            number += 'e';
            number.append(text.substr(pos + 1, exponentAt - pos - 1));
            for (pos = exponentAt; pos < text.size() && IsDigit(text[pos]); ++pos)
                number += text[pos];
        }
    }
    at = pos;
    // Only the characters checked above reach strtod, so words it would accept itself, such as
    // "inf", are never numbers here. A huge exponent still gives infinity, which the callers'
    // range tests catch.
    return std::strtod(number.c_str(), nullptr);
}

} // namespace

namespace {

// The value of a text that is a number as a whole, blanks around it allowed.
std::optional<double> WholeTextNumber(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    std::optional<double> value = ReadNumber(text, at);
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    // Anything left behind the number and its blanks, as in "12 abc", makes the whole text not
    // numeric.
    if (!value || at != text.size())
        return std::nullopt;
    return value;
}

} // namespace

bool IsNumericText(std::string_view text)
{
    return WholeTextNumber(text).has_value();
}

namespace {

// The rounded value of a whole numeric text, when it fits the integer type.
template <typename Integer>
std::optional<Integer> NumericTextToInteger(std::string_view text)
{
    std::optional<double> value = WholeTextNumber(text);
    if (!value)
        return std::nullopt;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    double rounded = std::nearbyint(*value);
    // The range is tested after rounding and before the cast, because casting a double outside the
    // integer's range is undefined. For 16 bits "32767.4" passes as 32767, while "32767.5" rounds
    // to 32768 and gives nothing.
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

} // namespace

std::optional<std::int16_t> NumericTextToInt16(std::string_view text)
{
    return NumericTextToInteger<std::int16_t>(text);
}

std::optional<std::int32_t> NumericTextToInt32(std::string_view text)
{
    return NumericTextToInteger<std::int32_t>(text);
}

std::int32_t LeadingNumberToInt32(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    // Text behind the number is ignored here, so "12abc" gives 12.
    double value = ReadNumber(text, at).value_or(0);
    double rounded = std::nearbyint(value);
    // Values out of range are moved to the nearest limit instead of being refused: "-3000000000"
    // becomes -2147483648.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

} // namespace cbuilder
