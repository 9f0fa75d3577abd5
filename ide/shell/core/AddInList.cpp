// Reading and writing the add-in list file's values.
#include "AddInList.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace velkast::shell {

namespace {

constexpr long kMaxEntries = 32767;
constexpr size_t kMaxProgIdLength = 254;

std::string Trimmed(const std::string& text)
{
    // Only blanks and tabs are cut. A text of nothing else returns early, so the second search
    // surely finds a character.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameKey(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char above 127 can have, hence
        // the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::optional<std::string> ValueOf(const std::vector<std::string>& lines, const std::string& key)
{
    // The first matching line wins and lines without "=" are skipped. The split is at the first
    // "=", so a value may contain more: " count = 3" gives "3" for "Count".
    for (const std::string& line : lines) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos && SameKey(Trimmed(line.substr(0, equals)), key))
            return Trimmed(line.substr(equals + 1));
    }
    return std::nullopt;
}

// A number as the profile functions read it: leading digits with a sign,
// what follows ignored; no digits read as 0.
long CountOf(const std::optional<std::string>& text)
{
    // A missing key means one entry, but a key with an empty value means none.
    if (!text)
        return 1;
    const std::string digits = Trimmed(*text);
    if (digits.empty())
        return 0;
    size_t position = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    long count = 0;
    for (; position < digits.size() && std::isdigit(static_cast<unsigned char>(digits[position])); ++position) {
        count = count * 10 + (digits[position] - '0');
        // Tested after each digit, so a long row of digits cannot overflow: 32768 already gives 0.
        // "12abc" reads as 12 and "-5" as 0.
        if (count > kMaxEntries)
            return 0;
    }
    return digits[0] == '-' ? 0 : count;
}

}

std::vector<std::string> ReadAddInList(const std::vector<std::string>& sectionLines)
{
    const long count = CountOf(ValueOf(sectionLines, "Count"));
    std::vector<std::string> progIds;
    for (long n = 1; n <= count; ++n) {
        const std::optional<std::string> value = ValueOf(sectionLines, std::to_string(n) + "Addin");
        // With no lines at all the count is 1 and key "1Addin" is missing, so the result is the
        // default add-in alone.
        progIds.push_back(value ? value->substr(0, kMaxProgIdLength) : std::string(kDefaultAddIn));
    }
    return progIds;
}

std::vector<std::pair<std::string, std::string>> AddInListValues(const std::vector<std::string>& progIds)
{
    std::vector<std::pair<std::string, std::string>> values{{"Count", std::to_string(progIds.size())}};
    // These keys end in "AddIn" while the reader asks for "Addin"; they match because SameKey
    // ignores case.
    for (size_t i = 0; i < progIds.size(); ++i)
        values.emplace_back(std::to_string(i + 1) + "AddIn", progIds[i]);
    return values;
}

std::string AddInEntryText(const std::string& name, const std::string& progId)
{
    return (name.empty() ? std::string() : name + " ") + "(" + progId + ")";
}

std::string ProgIdOfEntry(const std::string& entry)
{
    // Searching from the end skips parentheses in the name: "Tool (beta) (My.AddIn)" gives
    // "My.AddIn". Without a closing parenthesis the text runs to the end.
    const size_t open = entry.rfind('(');
    if (open == std::string::npos)
        return {};
    const size_t end = !entry.empty() && entry.back() == ')' ? entry.size() - 1 : entry.size();
    return end > open ? entry.substr(open + 1, end - open - 1) : std::string();
}

}
