/*
 * Splits paths by string search alone: only a backslash separates, and the disk is not consulted.
 */
#include "PathRules.h"

namespace tracewin {

std::wstring ExtractPath(const std::wstring& path)
{
    const size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring ExtractFilename(const std::wstring& path, bool removeExtension)
{
    const size_t slash = path.rfind(L'\\');
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    // The folder is already off, so a dot in it cannot cut the name; without a dot, find gives
    // npos and the name stays whole.
    if (removeExtension)
        name = name.substr(0, name.find(L'.'));
    return name;
}

std::wstring WithoutTrailingBackslash(const std::wstring& folder)
{
    if (!folder.empty() && folder.back() == L'\\')
        return folder.substr(0, folder.size() - 1);
    return folder;
}

} // namespace tracewin
