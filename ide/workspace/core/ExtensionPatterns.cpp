// The extension box's patterns and the file-name test.
#include "ExtensionPatterns.h"

#include "BasicText.h"
#include "WildcardMatch.h"

#include <algorithm>

namespace velkast::workspace {

namespace {

// Turns the text of the extension box into a choice between the project's files and wildcard
// patterns. Only the piece after the last ";" decides on the project, while splitting uses every
// piece; the name test relies on patterns that were upper-cased when split.
std::wstring RestAfterLastSemicolon(const std::wstring& ext)
{
    const auto last = ext.rfind(L';');
    return text::Trim(last == std::wstring::npos ? ext : ext.substr(last + 1));
}

}

const std::vector<std::wstring>& ExtensionEntries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::wstring> entries = {
        kProjectFilesEntry, L"*.cpp;*.c;*.h;*.hxx;*.hpp;*.java;*.bas;*.cls", L"*.cpp;*.c;*.h", L"*.cpp", L"*.c",
        L"*.h;*.hxx;*.hpp", L"*.form", L"*.java", L"*.bas", L"*.cls", L"*.htm;*.html", L"*.*"};
    return entries;
}

std::vector<std::wstring> SplitExtensionPatterns(const std::wstring& ext)
{
    const std::wstring text = ext.empty() ? L"*.*" : ext;
    std::vector<std::wstring> patterns;
    std::size_t start = 0;
    for (std::size_t semicolon = text.find(L';'); semicolon != std::wstring::npos;
         semicolon = text.find(L';', start)) {
        patterns.push_back(text::UCase(text::Trim(text.substr(start, semicolon - start))));
        start = semicolon + 1;
    }
    // "*.cpp; *.h;" gives "*.CPP" and "*.H". A text of blanks only gives no pattern at all, and
    // then no name matches.
    const std::wstring rest = text::Trim(text.substr(start));
    if (!rest.empty())
        patterns.push_back(text::UCase(rest));
    return patterns;
}

bool SearchesProject(const std::wstring& ext)
{
    return RestAfterLastSemicolon(ext) == kProjectFilesEntry;
}

bool NameMatchesPatterns(const std::wstring& name, const std::vector<std::wstring>& ExtensionPatterns)
{
    const std::wstring upper = text::UCase(name);
    return std::any_of(ExtensionPatterns.begin(), ExtensionPatterns.end(),
                       [&](const std::wstring& pattern) { return shell::MatchesWildcard(upper, pattern); });
}

}
