// The quick test for a text in a file's bytes.
#include "TextPresence.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace velkast::workspace {

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool SameText(const char* at, std::string_view text, bool matchCase)
{
    if (matchCase)
        return std::memcmp(at, text.data(), text.size()) == 0;
    return std::equal(text.begin(), text.end(), at, [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

// A byte in either of its cases (the same byte twice when the case counts),
// sixteen times over.
struct ByteInBlock {
    __m128i one, other;

    ByteInBlock(char c, bool matchCase)
        : one(_mm_set1_epi8(matchCase ? c : LowerAscii(c))), other(_mm_set1_epi8(matchCase ? c : UpperAscii(c)))
    {
    }
    // The places of the sixteen bytes at block that hold the byte.
    __m128i In(const char* block) const
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        return _mm_or_si128(_mm_cmpeq_epi8(bytes, one), _mm_cmpeq_epi8(bytes, other));
    }
};

// Sixteen places at a time are tested for the text's first and last byte
// together, so that the rest is compared only where both are in place: most
// files are read through at the speed of memory. Both builds target x86-64,
// which always has these instructions.
bool Occurs(std::string_view bytes, std::string_view text, bool matchCase)
{
    if (bytes.size() < text.size())
        return false;
    const std::size_t places = bytes.size() - text.size() + 1;
    const ByteInBlock first(text.front(), matchCase), last(text.back(), matchCase);
    std::size_t at = 0;
    for (; at + 16 <= places; at += 16) {
        const __m128i both = _mm_and_si128(first.In(bytes.data() + at), last.In(bytes.data() + at + text.size() - 1));
        for (auto candidates = static_cast<unsigned>(_mm_movemask_epi8(both)); candidates != 0;
             candidates &= candidates - 1) {
            if (SameText(bytes.data() + at + std::countr_zero(candidates), text, matchCase))
                return true;
        }
    }
    for (; at < places; ++at) {
        if (SameText(bytes.data() + at, text, matchCase))
            return true;
    }
    return false;
}

}

bool TextMayOccur(std::string_view fileBytes, std::string_view text, bool matchCase)
{
    // A blank in the text may stand for part of a TAB, which the editor
    // expands into four of them: the bytes cannot tell.
    if (text.empty() || text.find(' ') != std::string_view::npos)
        return true;
    if (!matchCase && !IsAscii(text))
        return true;
    return Occurs(fileBytes, text, matchCase);
}

}
