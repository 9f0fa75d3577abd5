// The operating system of the Windows build.
#include "WindowsSystem.h"

#include "UniqueHandle.h"

#include <windows.h>

#include <algorithm>

namespace cbuilder::win {

namespace {

using velkast::win32::UniqueHandle;

// The module whose resources are the library's: the one that holds this code.
HMODULE LibraryModule()
{
    HMODULE module = nullptr;
    // The address of this very function identifies the module, so the answer is right in a DLL as
    // well, where a null module name would give the host program. The reference count stays
    // unchanged, so the handle must not be freed.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&LibraryModule), &module);
    return module;
}

// Reads the attributes by name without opening the file, and works for folders too; callers that
// want only files must test the directory flag.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> AttributesOf(const std::string& name)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return data;
}

} // namespace

std::optional<std::string> WindowsSystem::ReadFile(const std::string& name)
{
    UniqueHandle file(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size = {};
    // Sizes above 2147483647 bytes are refused, which also keeps the remaining count within the
    // DWORD that each read takes.
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > 0x7fffffff)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        DWORD read = 0;
        // The global qualifier is needed because the method's own name hides the Win32 function.
        if (!::ReadFile(file.Get(), content.data() + done, static_cast<DWORD>(content.size() - done), &read, nullptr))
            return std::nullopt;
        // Zero bytes read means the end came sooner than the size promised, for instance because
        // another process, allowed by the share mode, shortened the file. The string is then cut
        // to what was really read.
        if (read == 0)
            break;
        done += read;
    }
    content.resize(done);
    return content;
}

bool WindowsSystem::WriteFile(const std::string& name, std::string_view bytes)
{
    // CREATE_ALWAYS empties an existing file at once, so a failure further down leaves it
    // shortened, not with its old content. Share mode 0 keeps others from opening it during the
    // write.
    UniqueHandle file(
        CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        // One call may write less than was asked, so the loop goes on from the count reached so
        // far.
        if (!::WriteFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr))
            return false;
        done += written;
    }
    // The result of closing is part of the answer: true means that all bytes were written and the
    // handle was closed as well.
    return file.Close();
}

bool WindowsSystem::MoveFileReplacing(const std::string& from, const std::string& to)
{
    // Write-through makes the call return only once the move has reached the disk. Copying is not
    // allowed by the flags, so a file cannot be moved to another volume this way and the answer is
    // then false.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

bool WindowsSystem::RemoveFile(const std::string& name)
{
    return DeleteFileA(name.c_str()) != FALSE;
}

bool WindowsSystem::TouchFile(const std::string& name)
{
    // OPEN_EXISTING means a missing file is not created; it gives false.
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    // Creation, last access and last write all get the same moment.
    const bool touched = SetFileTime(file, &now, &now, &now) != FALSE;
    CloseHandle(file);
    return touched;
}

std::optional<std::uint64_t> WindowsSystem::FileLength(const std::string& name)
{
    std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = AttributesOf(name);
    // A folder has no length here: it answers like a missing name.
    if (!data || (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // The size comes in two 32-bit halves. High 1 and low 0 give 4294967296, the first length that
    // does not fit the low half.
    return (static_cast<std::uint64_t>(data->nFileSizeHigh) << 32) | data->nFileSizeLow;
}

std::optional<std::int64_t> WindowsSystem::LastWriteTime(const std::string& name)
{
    std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = AttributesOf(name);
    if (!data)
        return std::nullopt;
    // The value is a FILETIME in one number, counting steps of 100 nanoseconds since 1601 in UTC.
    // Folders have one too, unlike a length. SetFileTimes takes the same number, so a time read
    // here can be put on another file.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(data->ftLastWriteTime.dwHighDateTime) << 32) |
                                     data->ftLastWriteTime.dwLowDateTime);
}

bool WindowsSystem::SetFileTimes(const std::string& name, std::int64_t time)
{
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const auto value = static_cast<std::uint64_t>(time);
    // Splits the number the way LastWriteTime joined it: 4294967298 becomes high 1 and low 2.
    const FILETIME stamp{static_cast<DWORD>(value & 0xFFFFFFFF), static_cast<DWORD>(value >> 32)};
    const bool set = SetFileTime(file, &stamp, &stamp, &stamp) != FALSE;
    CloseHandle(file);
    return set;
}

bool WindowsSystem::FolderExists(const std::string& name)
{
    std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = AttributesOf(name);
    return data && (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsSystem::CreateFolder(const std::string& name)
{
    // Makes one level only, so the parent must exist; a folder that is already there also gives
    // false.
    return CreateDirectoryA(name.c_str(), nullptr) != FALSE;
}

// The folder must end in its separator, because the pattern is made by plain joining: "C:\src\"
// searches "C:\src\*", while "C:\src" would search "C:\src*" and match its neighbours. A failed
// search gives an empty list.
std::vector<OperatingSystem::FolderEntry> WindowsSystem::ListFolder(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const DWORD attributes = GetFileAttributesA((folder + name).c_str());
        // The attributes are asked for again by full name; an entry that has vanished since the
        // search found it stays in the list, as a file.
        entries.push_back({name, attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return entries;
}

std::string WindowsSystem::CurrentFolder()
{
    // Asked with size 0, the function counts the ending zero; on success the second call does not.
    // For "C:\src" that is 7 and then 6, so the resize drops the zero.
    DWORD size = GetCurrentDirectoryA(0, nullptr);
    std::string folder(size, '\0');
    folder.resize(GetCurrentDirectoryA(size, folder.data()));
    return folder;
}

bool WindowsSystem::SetCurrentFolder(const std::string& folder)
{
    return SetCurrentDirectoryA(folder.c_str()) != FALSE;
}

std::string WindowsSystem::ProfileString(const std::string& file, const std::string& section,
                                            const std::string& key, const std::string& defaultValue,
                                            std::uint32_t bufferSize)
{
    // A size of 0 still gets one character of storage, while the function is told the true size.
    // Otherwise the ending zero takes a place: with 10, at most 9 characters of the value come
    // back.
    std::string buffer(bufferSize == 0 ? 1 : bufferSize, '\0');
    DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                            bufferSize, file.c_str());
    buffer.resize(length);
    return buffer;
}

std::int32_t WindowsSystem::ProfileInt(const std::string& file, const std::string& section, const std::string& key,
                                          std::int32_t defaultValue)
{
    return static_cast<std::int32_t>(GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, file.c_str()));
}

bool WindowsSystem::WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                                       const std::string& value)
{
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}

// Tells a missing variable (no value) from an empty one (an empty string), and cuts a longer value
// to maxLength characters.
std::optional<std::string> WindowsSystem::GetEnvironment(const std::string& name, std::size_t maxLength)
{
    std::string value(maxLength + 1, '\0');
    // Length 0 alone is ambiguous, and an error left by an earlier call could make an empty
    // variable look missing; hence the reset.
    SetLastError(ERROR_SUCCESS);
    DWORD length = GetEnvironmentVariableA(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
        return std::nullopt;
    // When the buffer is too small the function answers the size needed, with the ending zero.
    // With maxLength 4 and "abcdefgh" the first call gives 9, the second, with 9 characters of
    // room, gives 8, and the resize leaves "abcd".
    if (length > maxLength) {
        // Longer than the buffer: the value is read whole and cut.
        value.assign(length, '\0');
        length = GetEnvironmentVariableA(name.c_str(), value.data(), length);
    }
    value.resize(std::min<std::size_t>(length, maxLength));
    return value;
}

bool WindowsSystem::SetEnvironment(const std::string& name, const std::string& value)
{
    return SetEnvironmentVariableA(name.c_str(), value.c_str()) != FALSE;
}

std::optional<std::string> WindowsSystem::ReadSystemDebuggerValue(std::uint32_t bufferSize)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug", 0, KEY_READ,
                      &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::string value(bufferSize, '\0');
    DWORD size = bufferSize;
    DWORD type = 0;
    LONG result = RegQueryValueExA(key, "Debugger", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
    RegCloseKey(key);
    // A value larger than bufferSize is an error here, so it gives no value instead of a cut one.
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    value.resize(std::min<std::size_t>(size, value.size()));
    // The registry's size usually counts the ending zero, so the text is cut at the first zero;
    // without one it stays whole.
    return value.substr(0, value.find('\0'));
}

std::optional<std::string> WindowsSystem::LoadCustomResource(const std::string& name, const std::string& type)
{
    HMODULE module = LibraryModule();
    HRSRC resource = FindResourceA(module, name.c_str(), type.c_str());
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        return std::nullopt;
    // The bytes belong to the loaded module, so they are copied. The length comes from the
    // resource's size, which keeps zeros inside the data.
    return std::string(bytes, SizeofResource(module, resource));
}

std::optional<std::string> WindowsSystem::LoadStringResource(std::uint32_t id)
{
    std::string text(8192, '\0');
    int length = LoadStringA(LibraryModule(), id, text.data(), static_cast<int>(text.size()));
    // The function answers 0 for a missing string, so an empty string resource cannot be told from
    // an absent one. At most 8191 characters are read.
    if (length <= 0)
        return std::nullopt;
    text.resize(length);
    return text;
}

} // namespace cbuilder::win
