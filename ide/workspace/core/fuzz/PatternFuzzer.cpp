// Feeds any text to the extension box's splitting and the wildcard match
// (the first half is the pattern list, the second a file name), and the same
// halves as bytes to the quick test for a text in a file.
#include "ExtensionPatterns.h"
#include "TextPresence.h"
#include "TextFileSearch.h"
#include "WildcardMatch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace velkast::workspace;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two bytes to a character, so that characters beyond one byte come too.
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    const std::wstring ext = text.substr(0, text.size() / 2);
    const std::wstring name = text.substr(text.size() / 2);

    const std::vector<std::wstring> patterns = SplitExtensionPatterns(ext);
    for (const std::wstring& pattern : patterns) {
        if (pattern.find(L';') != std::wstring::npos)
            std::abort();
        if (!pattern.empty() && (pattern.front() == L' ' || pattern.back() == L' '))
            std::abort();
    }
    const bool matched = NameMatchesPatterns(name, patterns);
    // A star matches every name; a name with no wildcard character matches itself.
    if (!NameMatchesPatterns(name, {L"*"}))
        std::abort();
    if (name.find_first_of(L"*?#[") == std::wstring::npos && !velkast::shell::MatchesWildcard(name, name))
        std::abort();
    // A pattern list that matches keeps matching with one more pattern.
    if (matched && !NameMatchesPatterns(name, [&] { auto more = patterns; more.push_back(L"?"); return more; }()))
        std::abort();

    // The quick test never rules out a file in which the editor's own search
    // finds the text, and a text found with its case is found without it too.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view fileBytes = bytes.substr(0, size / 2), needle = bytes.substr(size / 2, 8);
    const bool exact = TextMayOccur(fileBytes, needle, true);
    if (!needle.empty() && fileBytes.find(needle) != std::string_view::npos && !exact)
        std::abort();
    for (const bool matchCase : {true, false}) {
        const auto found = velkast::hilitor::FindLinesInFileText(fileBytes, needle, false, matchCase);
        if (found && !found->empty() && !TextMayOccur(fileBytes, needle, matchCase))
            std::abort();
    }
    if (exact && !TextMayOccur(fileBytes, needle, false))
        std::abort();
    return 0;
}
