// Case rules for single-byte text in the Windows Western code page.
#include "AnsiText.h"

namespace cbuilder {

namespace {

// Maps case byte by byte with fixed rules, independent of the locale; comparison and search both
// build on LowerAnsi. Bytes are made unsigned first, because a signed char would turn codes from
// 0x80 up negative and miss the ranges.
unsigned char Byte(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

char LowerAnsi(char c)
{
    unsigned char b = Byte(c);
    // Upper and lower case lie 0x20 apart here, so 0xC4 becomes 0xE4. 0xD7 is the multiplication
    // sign, not a letter.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<char>(b + 0x20);
    // These four letters do not follow the 0x20 distance and need their own pairs.
    switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

char UpperAnsi(char c)
{
    unsigned char b = Byte(c);
    // 0xF7 is the division sign. 0xDF, the sharp s, lies below the range and stays as it is.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b - 0x20);
    switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
    }
}

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = LowerAnsi(c);
    return result;
}

std::string UpperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = UpperAnsi(c);
    return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // Case mapping never changes the length, so texts of different sizes cannot match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAnsi(a[i]) != LowerAnsi(b[i]))
            return false;
    return true;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view what, std::size_t start)
{
    if (what.empty() || what.size() > text.size())
        return std::string_view::npos;
    // A start too near the end for what to fit skips the loop and gives npos.
    for (std::size_t at = start; at + what.size() <= text.size(); ++at)
        if (EqualIgnoringCase(text.substr(at, what.size()), what))
            return at;
    return std::string_view::npos;
}

} // namespace cbuilder
