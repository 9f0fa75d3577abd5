// The dispatch ids the programmer types.
#include "DispIdAnswer.h"

#include "NumericText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace cbuilder::comexport {

namespace {

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    // toupper is defined only for unsigned char values and EOF, hence the cast for characters that
    // may be negative.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return upper;
}

// The digits after "0X" as a 32-bit pattern; nothing when one is no
// hexadecimal digit or the value needs more than 32 bits.
std::optional<std::int32_t> HexValue(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // Letters are counted from 'A' only, so the digits must already be upper-cased, as
        // ReadDispIdAnswer does.
        value = value * 16 + static_cast<std::uint64_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                                                   : c - 'A' + 10);
        // Testing after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit sum cannot overflow however long the answer is. Leading zeros do no harm:
        // "0x000000001F" is 31.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

std::string HexDispId(std::int32_t id)
{
    // A 32-bit id needs at most eight hexadecimal digits and the closing null, which the buffer
    // holds.
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(id));
    return text;
}

DispIdAnswer ReadDispIdAnswer(std::string_view answer)
{
    if (answer.empty())
        return {};
    const std::string upper = UpperCase(answer);
    // The prefix is tested first, so an answer that begins with it is never tried as a decimal
    // number: "0x1G" is refused with "0X1G is not a hex number!".
    if (upper.rfind("0X", 0) == 0) {
        if (upper.size() == 2)
            return {};
        if (const std::optional<std::int32_t> value = HexValue(std::string_view(upper).substr(2)))
            return {value, ""};
        return {std::nullopt, upper + " is not a hex number!"};
    }
    if (const std::optional<std::int32_t> value = NumericTextToInt32(upper))
        return {value, ""};
    return {std::nullopt, upper + " is not a number!"};
}

} // namespace cbuilder::comexport
