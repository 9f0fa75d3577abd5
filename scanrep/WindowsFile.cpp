/*
 * Reads, writes and time-stamps whole files by path, keeping no state between calls. Each function
 * opens its own handle and leaves it to a UniqueHandle. Reading lets others read but not write
 * meanwhile, whereas writing and touching admit both.
 */
#include "WindowsFile.h"

#include "UniqueHandle.h"

#include <windows.h>

using velkast::win32::UniqueHandle;

namespace scanrep {

ReadOutcome ReadWholeFile(const std::wstring& path, std::string& bytes)
{
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file)
        return ReadOutcome::cannotOpen;

    LARGE_INTEGER size = {};
    // The largest size accepted is 2147483646 bytes, which fits the DWORD count that ReadFile
    // takes.
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart >= 0x7fffffff)
        return ReadOutcome::cannotRead;
    std::string buffer(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!buffer.empty() && !ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
        return ReadOutcome::cannotRead;
    // Keeps only the bytes actually delivered; for an empty file, read is still 0.
    buffer.resize(read);
    // The caller's string is replaced only here, so it is unchanged after a failure.
    bytes = std::move(buffer);
    return ReadOutcome::read;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes)
{
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    DWORD written = 0;
    const bool complete = bytes.empty() ||
                          (WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                           written == bytes.size());
    // Close stands first so that it runs even after an incomplete write, and its own failure
    // counts as well.
    return file.Close() && complete;
}

bool TouchFile(const std::wstring& path)
{
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    SetFileTime(file.Get(), &now, &now, &now);
    return true;
}

} // namespace scanrep
