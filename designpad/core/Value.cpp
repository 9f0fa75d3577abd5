// Conversions of the value adapter.
#include "Value.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace designpad {

namespace {

// Only spaces and tabs are blanks here, so a line break beside a number is not skipped: ParseLong
// refuses "5\r" and LeadingNumber gives 0 for "\n5".
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<std::int32_t> ParseLong(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so a leading plus has to go first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12px", which from_chars alone would read as 12. The error covers text
    // without digits and numbers beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // A number such as -99999999999 fits in 64 bits, so it passes the check above and is refused
    // here.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t ClampToLong(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t LeadingNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps value below about ten times the 32-bit maximum, so the
        // 64-bit product cannot overflow however long the text is. "-2147483648" also leaves here,
        // with the minimum as its exact value.
        if (value > std::numeric_limits<std::int32_t>::max())
            return negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> Value::ToLong() const
{
    if (auto number = std::get_if<std::int32_t>(&data_))
        return *number;
    if (auto text = std::get_if<std::string>(&data_))
        return ParseLong(*text);
    return std::nullopt;
}

std::optional<std::string> Value::ToText() const
{
    if (IsEmpty())
        return std::string();
    if (auto number = std::get_if<std::int32_t>(&data_))
        return std::to_string(*number);
    if (auto text = std::get_if<std::string>(&data_))
        return *text;
    if (auto font = std::get_if<FontDescription>(&data_))
        return font->faceName;
    return std::nullopt;
}

} // namespace designpad
