// Folder listing and identity through the file functions.
#include "FileSystemFolders.h"

#include <windows.h>

namespace velkast::workspace {

namespace {

// A folder opens only with backup semantics.
HANDLE OpenFolder(const std::wstring& folder, DWORD access)
{
    return CreateFileW(folder.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<FolderIdentity> IdentityOf(HANDLE folder)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(folder, &information))
        return std::nullopt;
    return FolderIdentity{information.dwVolumeSerialNumber,
                          (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

FolderEntry EntryOf(const FILE_ID_BOTH_DIR_INFO& listed, const std::optional<FolderIdentity>& folder)
{
    FolderEntry entry{std::wstring(listed.FileName, listed.FileNameLength / sizeof(wchar_t)),
                      (listed.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                      (listed.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0};
    // A subfolder that is no link or junction is on its folder's volume.
    if (entry.isFolder && folder)
        entry.identity = FolderIdentity{folder->volume, static_cast<std::uint64_t>(listed.FileId.QuadPart)};
    return entry;
}

}

// The entries come with their file indexes, so that the walk need not open
// every subfolder to tell whether it was seen before under another name.
std::vector<FolderEntry> FileSystemFolders::List(const std::wstring& folder)
{
    std::vector<FolderEntry> entries;
    const HANDLE handle = OpenFolder(folder, FILE_LIST_DIRECTORY);
    if (handle == INVALID_HANDLE_VALUE)
        return entries;
    const std::optional<FolderIdentity> identity = IdentityOf(handle);
    // 64 KB, aligned for the records: most folders are listed in one call.
    std::vector<LONGLONG> buffer(8192);
    const auto bytes = static_cast<DWORD>(buffer.size() * sizeof(LONGLONG));
    for (FILE_INFO_BY_HANDLE_CLASS part = FileIdBothDirectoryRestartInfo;
         GetFileInformationByHandleEx(handle, part, buffer.data(), bytes); part = FileIdBothDirectoryInfo) {
        const auto* record = reinterpret_cast<const BYTE*>(buffer.data());
        for (;;) {
            const auto& listed = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(record);
            entries.push_back(EntryOf(listed, identity));
            if (listed.NextEntryOffset == 0)
                break;
            record += listed.NextEntryOffset;
        }
    }
    CloseHandle(handle);
    return entries;
}

std::optional<FolderIdentity> FileSystemFolders::Identity(const std::wstring& folder)
{
    // Nothing is read or written.
    const HANDLE handle = OpenFolder(folder, 0);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FolderIdentity> identity = IdentityOf(handle);
    CloseHandle(handle);
    return identity;
}

}
