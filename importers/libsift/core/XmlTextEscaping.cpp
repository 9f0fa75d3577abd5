/*
 * Copies text into XML, replacing what markup reserves and all that is not ASCII. Both public
 * functions go through AppendEscaped and differ only in how a double quote is written. DecodeAt
 * moves the position for bytes from 0x80 up, and the loop itself moves it for ASCII.
 */
#include "XmlTextEscaping.h"

#include <cstdint>

namespace velkast::libsift {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point of the UTF-8 sequence at `at`, which moves past it; a byte
// that starts no valid sequence is taken alone as U+FFFD.
char32_t DecodeAt(std::string_view text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    int length = 0;
    char32_t point = 0;
    // C0 and C1 could start only overlong forms, and F5 and above only points past U+10FFFF, so
    // they count as invalid leads.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        ++at;
        return Replacement;
    }
    if (at + length > text.size()) {
        // Only the lead byte is consumed on a failure, so the bytes after it are read afresh and a
        // valid character among them is kept.
        ++at;
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return Replacement;
        }
        // For C3 A9 the lead gives 3, and 3 * 64 + 0x29 is 233.
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and points past U+10FFFF are no UTF-8.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused.
    if (point < smallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        ++at;
        return Replacement;
    }
    at += length;
    return point;
}

void AppendEscaped(std::string& out, std::string_view text, bool quote)
{
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (static_cast<std::uint8_t>(c) >= 0x80) {
            out += "&#";
            out += std::to_string(static_cast<std::uint32_t>(DecodeAt(text, at)));
            out += ';';
            continue;
        }
        ++at;
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += quote ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

void AppendEscapedText(std::string& out, std::string_view utf8)
{
    AppendEscaped(out, utf8, false);
}

void AppendEscapedAttribute(std::string& out, std::string_view utf8)
{
    AppendEscaped(out, utf8, true);
}

} // namespace velkast::libsift
