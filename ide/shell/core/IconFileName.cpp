// Reading a "file, number" bitmap reference.
#include "IconFileName.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace velkast::shell {

namespace {

// Splits a bitmap reference at its first comma: the left part, trimmed, becomes the file and the
// right part goes through a tolerant number reader. That reader copies the accepted characters
// into a narrow string, converts it once and rounds, so malformed input ends as 0 instead of an
// error.
std::wstring Trimmed(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    const std::size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The longest prefix of text (after leading blanks) that reads as a decimal
// number: sign, digits, a fraction and an exponent.
long LeadingNumber(const std::wstring& text)
{
    std::size_t pos = text.find_first_not_of(L" \t");
    if (pos == std::wstring::npos)
        return 0;
    std::string number;
    if (text[pos] == L'+' || text[pos] == L'-')
        number.push_back(static_cast<char>(text[pos++]));
    while (pos < text.size() && IsDigit(text[pos]))
        number.push_back(static_cast<char>(text[pos++]));
    if (pos < text.size() && text[pos] == L'.') {
        number.push_back('.');
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            number.push_back(static_cast<char>(text[pos++]));
    }
    if (pos + 1 < text.size() && (text[pos] == L'e' || text[pos] == L'E')) {
        std::size_t after = pos + 1;
        std::string exponent = "e";
        if (text[after] == L'+' || text[after] == L'-')
            exponent.push_back(static_cast<char>(text[after++]));
        // The exponent is kept only when a digit follows, so "3e+" reads as 3 and "2e3" as 2000.
        if (after < text.size() && IsDigit(text[after])) {
            while (after < text.size() && IsDigit(text[after]))
                exponent.push_back(static_cast<char>(text[after++]));
            number += exponent;
        }
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double rounded = std::nearbyint(value);
    // The range is checked before the cast, as converting an out-of-range double to long is
    // undefined where long has 32 bits.
    if (!std::isfinite(rounded) || rounded < INT_MIN || rounded > INT_MAX)
        return 0;
    return static_cast<long>(rounded);
}

}

IconFileName ParseIconFileName(const std::wstring& text)
{
    const std::size_t comma = text.find(L',');
    if (comma == std::wstring::npos)
        return {Trimmed(text), 0};
    return {Trimmed(text.substr(0, comma)), LeadingNumber(text.substr(comma + 1))};
}

}
