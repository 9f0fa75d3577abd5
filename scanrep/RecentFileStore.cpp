// RecentFileStore: the open-file dialog's recent list in its INI section,
// read and written through the system's profile functions.
#include "RecentFileStore.h"

#include <windows.h>
#include <shellapi.h>

namespace scanrep {

namespace {

std::string ShortPath(const std::string& path)
{
    char shortPath[MAX_PATH];
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    // On success the length excludes the terminator; for a buffer that is too small it is the size
    // needed. Hence MAX_PATH or more means shortPath holds no usable path.
    if (length == 0 || length >= MAX_PATH)
        return {};
    return shortPath;
}

} // namespace

RecentFileStore::RecentFileStore(std::string iniFileName, std::string section)
    : iniFileName_(std::move(iniFileName)), section_(std::move(section))
{
}

bool RecentFileStore::FileExists(const std::string& path)
{
    // The shell finds a small icon only for a file that exists.
    SHFILEINFOA information{};
    if (!SHGetFileInfoA(path.c_str(), FILE_ATTRIBUTE_NORMAL, &information, sizeof information,
                        SHGFI_ICON | SHGFI_SMALLICON))
        return false;
    // The shell hands the icon over to the caller, so each successful check has to destroy it.
    DestroyIcon(information.hIcon);
    return true;
}

bool RecentFileStore::SameFile(const std::string& left, const std::string& right)
{
    // Short paths make different spellings meet, such as C:\PROGRA~1 and C:\Program Files where
    // the first is the second's short name. A file that has no short path matches nothing, not
    // even itself.
    const std::string leftShort = ShortPath(left);
    const std::string rightShort = ShortPath(right);
    return !leftShort.empty() && !rightShort.empty() && lstrcmpiA(leftShort.c_str(), rightShort.c_str()) == 0;
}

RecentList RecentFileStore::Load() const
{
    RecentList list;
    if (!HasPlace())
        return list;
    std::vector<std::string> values;
    for (std::size_t slot = 0; slot < recentSlotCount; ++slot) {
        // The extra byte holds the terminator; a longer value is cut to fit.
        char value[recentPathLimit + 1] = {};
        GetPrivateProfileStringA(section_.c_str(), RecentKeyName(slot).c_str(), "", value, sizeof value,
                                 iniFileName_.c_str());
        values.push_back(value);
    }
    if (list.Load(values, FileExists))
        Write(list);
    return list;
}

void RecentFileStore::Write(const RecentList& list) const
{
    if (!HasPlace())
        return;
    // The empty values at the end matter: they overwrite what a longer list left in the later
    // slots.
    const std::vector<std::string> values = list.KeyValues();
    for (std::size_t slot = 0; slot < values.size(); ++slot)
        WritePrivateProfileStringA(section_.c_str(), RecentKeyName(slot).c_str(), values[slot].c_str(),
                                   iniFileName_.c_str());
}

void RecentFileStore::SetLastFile(const std::string& path) const
{
    // Reading the section again picks up changes made since an earlier load, such as while the
    // dialog was open.
    RecentList list = Load();
    list.PutOnTop(path, SameFile);
    Write(list);
}

void RecentFileStore::RemoveFile(const std::string& path) const
{
    RecentList list = Load();
    list.Remove(path, SameFile);
    Write(list);
}

} // namespace scanrep
