/*
 * Searches a byte text by sliding a window the length of the pattern along it. VelkFindText builds
 * a shift table from the pattern, compares each window from its last byte backwards, and on a
 * mismatch moves on by the table's distance. Case folding touches ASCII letters only, so other
 * bytes must match exactly.
 */
#include "VelkTextSearch.h"

namespace {

unsigned char UpperAscii(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

unsigned char LowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool SameByte(unsigned char a, unsigned char b, bool caseSensitive)
{
    return caseSensitive ? a == b : UpperAscii(a) == UpperAscii(b);
}

/* Boyer-Moore-Horspool: how far the window may move when the text byte under
   its last position is a given value. Ignoring case, both cases of each
   pattern byte get its shift. */
void BuildShiftTable(const unsigned char* pattern, int patternLength, bool caseSensitive, int shift[256])
{
    for (int value = 0; value < 256; ++value)
        shift[value] = patternLength;
    // The last pattern byte is left out, so no shift is 0 and the search always advances. Later
    // repeats overwrite earlier ones: "abcab" gives a=1, b=3, c=2, others 5.
    for (int i = 0; i < patternLength - 1; ++i) {
        const int distance = patternLength - i - 1;
        if (caseSensitive) {
            shift[pattern[i]] = distance;
        } else {
            shift[UpperAscii(pattern[i])] = distance;
            shift[LowerAscii(pattern[i])] = distance;
        }
    }
}

} // namespace

int VelkFindText(const char* text, int textLength, const char* pattern, int patternLength, int start,
                 bool caseSensitive)
{
    if (!text || !pattern || patternLength <= 0)
        return -1;
    if (start < 0)
        start = 0;
    // Unsigned, because these bytes index the shift table and must not be negative.
    const unsigned char* haystack = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* needle = reinterpret_cast<const unsigned char*>(pattern);

    int shift[256];
    BuildShiftTable(needle, patternLength, caseSensitive, shift);

    // The 64-bit sum cannot overflow for a large start; a pattern longer than the remaining text
    // skips the loop.
    for (long long windowEnd = static_cast<long long>(start) + patternLength - 1; windowEnd < textLength;) {
        const int end = static_cast<int>(windowEnd);
        int matched = 0;
        while (matched < patternLength &&
               SameByte(haystack[end - matched], needle[patternLength - 1 - matched], caseSensitive))
            ++matched;
        if (matched == patternLength)
            return end - patternLength + 1;
        windowEnd += shift[haystack[end]];
    }
    return -1;
}
