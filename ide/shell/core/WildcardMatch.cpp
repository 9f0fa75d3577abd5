// The wildcard match: stars with one back-track point, and single-character
// elements (a literal, "?", "#" or a bracketed set).
#include "WildcardMatch.h"

namespace velkast::shell {

namespace {

// One element of a pattern that takes exactly one character of the text.
struct Element {
    std::size_t length = 1;  // characters of the pattern it spans
    bool matches = false;
};

// Whether c is in the set between "[" and "]" (both excluded).
bool InSet(const std::wstring& pattern, std::size_t first, std::size_t close, wchar_t c)
{
    bool negated = first < close && pattern[first] == L'!';
    if (negated)
        ++first;
    bool found = false;
    for (std::size_t at = first; at < close && !found; ++at) {
        if (at + 2 < close && pattern[at + 1] == L'-') {
            found = pattern[at] <= c && c <= pattern[at + 2];
            at += 2;
        } else {
            found = pattern[at] == c;
        }
    }
    return found != negated;
}

Element MatchElement(const std::wstring& pattern, std::size_t at, wchar_t c)
{
    switch (pattern[at]) {
    case L'?':
        return {1, true};
    case L'#':
        return {1, c >= L'0' && c <= L'9'};
    case L'[': {
        const std::size_t close = pattern.find(L']', at + 1);
        if (close == std::wstring::npos)
            return {1, c == L'['};
        return {close - at + 1, InSet(pattern, at + 1, close, c)};
    }
    default:
        return {1, pattern[at] == c};
    }
}

}

bool MatchesWildcard(const std::wstring& text, const std::wstring& pattern)
{
    // Greedy: each star first takes nothing; on a mismatch the last star
    // takes one character more and the rest is tried again from there.
    std::size_t t = 0, p = 0, starAt = std::wstring::npos, resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            starAt = p++;
            resumeAt = t;
            continue;
        }
        if (p < pattern.size()) {
            const Element element = MatchElement(pattern, p, text[t]);
            if (element.matches) {
                p += element.length;
                ++t;
                continue;
            }
        }
        if (starAt == std::wstring::npos)
            return false;
        p = starAt + 1;
        t = ++resumeAt;
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

}
