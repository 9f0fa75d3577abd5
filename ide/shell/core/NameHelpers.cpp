// Name and string helpers of the IDE.
#include "NameHelpers.h"

#include <array>
#include <string_view>

namespace velkast::shell {

namespace {

// Checks names against character lists and trims or replaces within strings. IsLegalName runs the
// general tests first and goes on to the COM characters and method names only when oleName is set.
constexpr std::string_view kIllegalCharacters = " ,;\":?@#$%^()|\\{}[]`";
constexpr std::string_view kIllegalOleCharacters = "~<>!+-/*";
constexpr std::array<std::string_view, 7> kReservedMethods = {
    "AddRef", "Release", "QueryInterface", "Invoke",
    "GetIDsOfNames", "GetTypeInfo", "GetTypeInfoCount"};

bool IsLow(char c)
{
    // Without the cast, bytes above 127 would be negative where char is signed and would be
    // trimmed as low.
    return static_cast<unsigned char>(c) <= 32;
}

}

bool IsLegalName(const std::string& sz, bool oleName)
{
    if (sz.empty() || (sz[0] >= '0' && sz[0] <= '9'))
        return false;
    if (sz.find_first_of(kIllegalCharacters) != std::string::npos)
        return false;
    if (!oleName)
        return true;
    if (sz.find_first_of(kIllegalOleCharacters) != std::string::npos)
        return false;
    for (std::string_view reserved : kReservedMethods) {
        // Case matters here: "AddRef" is refused and "addref" passes.
        if (sz == reserved)
            return false;
    }
    return true;
}

std::string TrimString(const std::string& sz)
{
    size_t first = 0;
    while (first < sz.size() && IsLow(sz[first]))
        ++first;
    size_t end = sz.size();
    while (end > first && IsLow(sz[end - 1]))
        --end;
    return sz.substr(first, end - first);
}

void ReplaceInString(std::string& sMain, const std::string& sSearch, const std::string& sReplace)
{
    // An empty search text is found at every position, so the loop below would not end.
    if (sSearch.empty())
        return;
    size_t from = 0;
    for (size_t found = sMain.find(sSearch, from); found != std::string::npos;
         found = sMain.find(sSearch, from)) {
        sMain.replace(found, sSearch.size(), sReplace);
        // The search resumes behind the inserted text, so replacing "a" by "aa" turns "aba" into
        // "aabaa" and stops.
        from = found + sReplace.size();
    }
}

}
