// Start folder and answer of the folder browser.
#include "FolderChoice.h"

#include <cwctype>

namespace velkast::shell {

namespace {

std::wstring Upper(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

}

InitDirParts SplitInitDir(const std::wstring& initDir)
{
    const std::size_t colon = initDir.find(L':');
    if (colon == std::wstring::npos)
        return {L"", initDir};
    // "c:\temp" gives "C:" and "\temp". Only the drive is upper-cased, and FindDriveEntry relies
    // on that, as it upper-cases the entries but not the drive.
    return {Upper(initDir.substr(0, colon + 1)), initDir.substr(colon + 1)};
}

int FindDriveEntry(const std::vector<std::wstring>& entries, const std::wstring& drive)
{
    // Without this test an empty drive would match the first entry, since a beginning of no
    // characters equals it.
    if (drive.empty())
        return -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (Upper(entries[i].substr(0, drive.size())) == drive)
            return static_cast<int>(i);
    }
    return -1;
}

std::wstring FolderWithBackslash(const std::wstring& folder)
{
    // An empty folder has no last character to look at and becomes a lone backslash.
    if (!folder.empty() && folder.back() == L'\\')
        return folder;
    return folder + L'\\';
}

}
