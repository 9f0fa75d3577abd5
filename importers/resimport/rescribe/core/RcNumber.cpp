/*
 * Strips parentheses, then suffixes, then a 0x prefix, and accepts what is left only if every
 * character belongs to the number.
 */
#include "RcNumber.h"

#include <charconv>

namespace velkast::rescribe {

std::optional<std::uint32_t> RcNumberValue(std::string_view text)
{
    while (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    while (!text.empty() && (text.back() == 'L' || text.back() == 'l' || text.back() == 'U' || text.back() == 'u'))
        text.remove_suffix(1);
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text[0] == '0') {
        // A lone "0" also comes here and gives 0; "010" gives 8.
        base = 8;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The conversion stops at the first foreign character, so "08" leaves the 8 over and is
    // refused; 4294967296 fails as out of range.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace velkast::rescribe
