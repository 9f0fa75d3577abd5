// String operations with positions from 1.
#include "BasicText.h"

#include <cwctype>

namespace velkast::workspace::text {

// Converts between positions counted from 1 and the zero-based offsets of std::wstring, with 0
// standing for npos. Out-of-range positions and counts give 0 or empty text instead of an
// exception. The case-blind comparisons fold both sides with UCase.
long InStr(long start, const std::wstring& s, const std::wstring& find)
{
    if (find.empty() || start < 1 || start > static_cast<long>(s.size()))
        return 0;
    const size_t found = s.find(find, static_cast<size_t>(start - 1));
    return found == std::wstring::npos ? 0 : static_cast<long>(found) + 1;
}

long InStrRev(const std::wstring& s, const std::wstring& find)
{
    // rfind would report an empty text at the end, giving size + 1 instead of 0.
    if (find.empty())
        return 0;
    const size_t found = s.rfind(find);
    return found == std::wstring::npos ? 0 : static_cast<long>(found) + 1;
}

std::wstring Mid(const std::wstring& s, long start, long count)
{
    if (start < 1 || count <= 0 || start > static_cast<long>(s.size()))
        return {};
    // substr clips the count at the end: Mid("member", 3, 10) starts at offset 2 and gives "mber".
    return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

std::wstring Mid(const std::wstring& s, long start)
{
    return Mid(s, start, static_cast<long>(s.size()));
}

std::wstring Left(const std::wstring& s, long count)
{
    return count <= 0 ? std::wstring() : s.substr(0, static_cast<size_t>(count));
}

std::wstring Trim(const std::wstring& s)
{
    const size_t first = s.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    // A non-blank exists here, so the last one is found too: "  ab " has first 2 and last 3,
    // length 2. Tabs are kept.
    return s.substr(first, s.find_last_not_of(L' ') - first + 1);
}

std::wstring UCase(std::wstring s)
{
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return s;
}

bool StartsWithNoCase(const std::wstring& s, const std::wstring& prefix)
{
    // An empty prefix matches every text.
    return s.size() >= prefix.size() && UCase(s.substr(0, prefix.size())) == UCase(prefix);
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && UCase(a) == UCase(b);
}

wchar_t CharAt(const std::wstring& s, long position)
{
    if (position < 1 || position > static_cast<long>(s.size()))
        return 0;
    return s[static_cast<size_t>(position - 1)];
}

}
