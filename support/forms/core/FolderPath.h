// The folder list box's path rules: where a path it is given leads from its
// own folder, the folder's written form, and the folders shown along it.
// Plain text rules over Windows paths; the file system is asked elsewhere.
#pragma once

#include <string>
#include <vector>

namespace velkast::forms {

inline bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// Whether text names a drive alone: "d:", or a drive list's entry "d: [DATA]".
inline bool IsDriveOnly(const std::wstring& text)
{
    return text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == L':' && (text.size() == 2 || text[2] == L' ');
}

// The root of a path with its backslash: "C:\" for "C:\a" or "C:",
// "\\server\share\" for "\\server\share\a"; "" for a path without a root.
inline std::wstring RootOf(const std::wstring& path)
{
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == L':')
        return path.substr(0, 2) + L'\\';
    if (path.size() < 3 || path.compare(0, 2, L"\\\\") != 0)
        return {};
    const std::size_t share = path.find(L'\\', 2);
    if (share == std::wstring::npos || share + 1 >= path.size())
        return {};
    const std::size_t end = path.find(L'\\', share + 1);
    return end == std::wstring::npos ? path + L'\\' : path.substr(0, end + 1);
}

// A path given to the list, read from the list's folder (a full path): a path
// with a drive or a server stays as it is, one from the root ("\x") goes on
// the folder's drive, a relative one ("x", "..") under the folder, and an
// empty one is the folder itself.
inline std::wstring FolderPathFrom(const std::wstring& folder, const std::wstring& path)
{
    if (path.empty())
        return folder;
    if ((path.size() >= 2 && path[1] == L':') || path.compare(0, 2, L"\\\\") == 0)
        return path;
    if (path[0] == L'\\') {
        const std::wstring root = RootOf(folder);
        return (root.empty() ? root : root.substr(0, root.size() - 1)) + path;
    }
    return folder.empty() || folder.back() == L'\\' ? folder + path : folder + L'\\' + path;
}

// The written form of a full folder path: the drive letter in upper case, no
// backslash at the end except at the root, which always has one.
inline std::wstring NormalFolderPath(std::wstring path)
{
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == L':' && path[0] >= L'a')
        path[0] = static_cast<wchar_t>(path[0] - L'a' + L'A');
    const std::wstring root = RootOf(path);
    while (path.size() > root.size() && path.back() == L'\\')
        path.pop_back();
    return path.size() <= root.size() ? root : path;
}

// The folders from the root down to folder (in its written form):
// "C:\a\b" gives "C:\", "C:\a" and "C:\a\b".
inline std::vector<std::wstring> FoldersAlong(const std::wstring& folder)
{
    const std::wstring root = RootOf(folder);
    if (root.empty())
        return {};
    std::vector<std::wstring> folders{root};
    for (std::size_t slash = folder.find(L'\\', root.size()); folders.back() != folder;
         slash = folder.find(L'\\', slash + 1))
        folders.push_back(folder.substr(0, slash));
    return folders;
}

// The name the list shows for a folder: its last part, or the root itself.
inline std::wstring FolderDisplayName(const std::wstring& folder)
{
    const std::wstring root = RootOf(folder);
    if (folder.size() <= root.size())
        return folder;
    return folder.substr(folder.find_last_of(L'\\') + 1);
}

}
