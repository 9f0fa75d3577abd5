/*
 * Turns a name into text for an SQL statement and builds the column query on top of that; a name
 * the quoting refuses gives no statement either.
 */
#include "IdentifierQuoting.h"

#include <algorithm>

namespace tabulo {

namespace {

bool IsPlainName(const std::wstring& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
    });
}

} // namespace

std::optional<std::wstring> QuotedIdentifier(const std::wstring& name, const std::wstring& quote)
{
    // This branch also keeps an empty quote out of the loop below, where at would never advance.
    if (quote.empty() || quote == L" ") {
        if (!IsPlainName(name))
            return std::nullopt;
        return name;
    }
    std::wstring quoted = quote;
    for (size_t at = 0; at < name.size();) {
        // With " as the quote, the name a"b becomes "a""b".
        if (name.compare(at, quote.size(), quote) == 0) {
            quoted += quote + quote;
            at += quote.size();
        } else {
            quoted += name[at++];
        }
    }
    return quoted + quote;
}

std::optional<std::wstring> ColumnsStatement(const std::wstring& name, const std::wstring& quote)
{
    const std::optional<std::wstring> quoted = QuotedIdentifier(name, quote);
    if (!quoted)
        return std::nullopt;
    return L"SELECT * FROM " + *quoted + L" WHERE 1=0";
}

} // namespace tabulo
