/*
 * Cleans a name in steps that depend on their order: separators first, then the outer brackets,
 * then each character left.
 */
#include "MakeIdentifier.h"

namespace tabulo {

namespace {

void ReplaceAll(std::wstring& text, const std::wstring& what, const std::wstring& with)
{
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

bool StandsInCppName(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
}

} // namespace

std::wstring MakeIdentifier(const std::wstring& prefix, const std::wstring& name)
{
    std::wstring made = name;
    // This comes before the single dots, or [A].[B] would end as A___B instead of A_B.
    ReplaceAll(made, L"].[", L"_");
    ReplaceAll(made, L".", L"_");
    made.erase(0, made.find_first_not_of(L'['));
    if (made.empty())
        made = L"_";
    // For a name of "]" alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    made.erase(made.find_last_not_of(L']') + 1);
    if (made.empty())
        made = L"_";
    for (wchar_t& c : made) {
        if (!StandsInCppName(c))
            c = L'_';
    }
    return prefix + made;
}

} // namespace tabulo
