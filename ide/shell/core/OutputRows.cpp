// Output window rows: printed lines, hit rows and jump targets.
#include "OutputRows.h"
#include "WildcardMatch.h"

#include <cstdint>

namespace velkast::shell {

namespace {

constexpr wchar_t kFoundInPattern[] = L"Found in * line * :*";
constexpr wchar_t kFoundInPrefix[] = L"Found in ";
constexpr wchar_t kLineWord[] = L"line ";

std::wstring TrimBlanks(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// The whole number at the start of a text, blanks before it skipped; reading
// stops at the first character that cannot continue it; too large a number
// stays at the largest 32-bit line.
long LeadingNumber(const std::wstring& text)
{
    std::size_t at = text.find_first_not_of(L' ');
    if (at == std::wstring::npos)
        return 0;
    bool negative = false;
    if (text[at] == L'-' || text[at] == L'+') {
        negative = text[at] == L'-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        value = value * 10 + (text[at] - L'0');
        if (value > INT32_MAX) {
            value = INT32_MAX;
            break;
        }
    }
    return static_cast<long>(negative ? -value : value);
}

}

std::wstring OutputRowText(const std::wstring& szString)
{
    std::size_t first = 0;
    while (first < szString.size() && szString[first] < 32)
        ++first;
    std::wstring row = szString.substr(first);
    if (!szString.empty() && szString[0] == L'\t')
        row = L"    " + row;
    return row;
}

std::wstring HitRow(const std::wstring& FileName, long FileLine, const std::wstring& FileLineText)
{
    return FileName + L" line " + std::to_wstring(FileLine) + L" : " + std::wstring(8, L' ') + FileLineText;
}

std::optional<std::wstring> FoundInRowTarget(const std::wstring& row)
{
    if (!MatchesWildcard(row, kFoundInPattern))
        return std::nullopt;
    return row.substr(std::wstring(kFoundInPrefix).size());
}

std::optional<JumpTarget> ReadJumpTarget(const std::wstring& szLine)
{
    const std::size_t at = szLine.find(kLineWord);
    if (at == std::wstring::npos)
        return std::nullopt;
    return JumpTarget{TrimBlanks(szLine.substr(0, at)), LeadingNumber(szLine.substr(at + 5))};
}

}
