/*
 * Builds the help file's path from the program folder by a search that ignores ASCII case, and
 * keeps the folder's own spelling in the result.
 */
#include "HelpFile.h"

#include <algorithm>

namespace tabulo {

namespace {

std::wstring Upper(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; });
    return text;
}

} // namespace

std::wstring HelpFilePath(const std::wstring& programFolder)
{
    constexpr std::wstring_view kRootWord = L"VELKAST";
    std::wstring root = programFolder;
    // Upper changes characters one for one, so a position found in its copy also fits
    // programFolder.
    const size_t at = Upper(programFolder).rfind(kRootWord);
    if (at != std::wstring::npos)
        root = programFolder.substr(0, at + kRootWord.size());
    if (!root.empty() && root.back() == L'\\')
        return root + L"Help\\Tabulo.chm";
    return root + L"\\Help\\Tabulo.chm";
}

} // namespace tabulo
