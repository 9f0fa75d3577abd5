/*
 * Turns a generated file into bytes, writes them under a temporary name and moves the result over
 * the target. Binary data goes out as it is, text through the ANSI code page. A failure at any of
 * the file steps ends in FileError, which throws.
 */
#include "GeneratedFileWriter.h"

#include "RuntimeError.h"

#include <windows.h>

namespace tabulo {

namespace {

// "Path/File access error", as the error convention numbers it.
constexpr long kFileAccessError = 75;

[[noreturn]] void FileError(const std::wstring& path)
{
    throw velkast::errors::RuntimeError(kFileAccessError,
                                        "Path/File access error: " + AnsiText(path) + " cannot be written");
}

bool WriteAll(HANDLE file, const std::string& bytes)
{
    DWORD written = 0;
    // A short write counts as a failure, and the flush comes before the move, so that the target
    // is not replaced by unwritten data.
    return WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size() &&
           FlushFileBuffers(file);
}

} // namespace

std::string AnsiText(const std::wstring& text)
{
    if (text.empty())
        return {};
    // The first call only measures. The length is passed, so no terminating zero is counted.
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

void WriteGeneratedFile(const GeneratedFile& file)
{
    std::string bytes = file.binary ? std::string(file.data.begin(), file.data.end()) : AnsiText(file.text);
    bytes += "\r\n";
    const std::wstring temporary = file.path + L".tmp~";
    HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        FileError(file.path);
    const bool whole = WriteAll(handle, bytes);
    // The file was opened without sharing, so it has to be closed before it can be moved or
    // deleted.
    CloseHandle(handle);
    if (!whole || !MoveFileExW(temporary.c_str(), file.path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        FileError(file.path);
    }
}

} // namespace tabulo
