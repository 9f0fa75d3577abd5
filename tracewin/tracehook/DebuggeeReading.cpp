/*
 * Reads a debug string out of another process's memory and finds the path of an open file, both as
 * ANSI text. For a string, the number of units to read is settled first, ReadAvailable copies what
 * it can of them, and the text ends at its first NUL.
 */
#include "DebuggeeReading.h"

#include "HookEventTexts.h"

#include "Bstr.h"

#include <algorithm>
#include <vector>

namespace tracehook {

namespace {

constexpr SIZE_T kPage = 4096;

// As many of the bytes as can be read: a string that runs into memory the
// process cannot read is cut there.
std::vector<char> ReadAvailable(HANDLE process, const void* address, SIZE_T size)
{
    std::vector<char> bytes(size);
    SIZE_T read = 0;
    // ReadProcessMemory fails as a whole if any part of the range cannot be read, so the page by
    // page loop below is needed only then.
    if (size == 0 || ReadProcessMemory(process, address, bytes.data(), size, &read))
        return bytes;
    SIZE_T done = 0;
    while (done < size) {
        const auto at = reinterpret_cast<ULONG_PTR>(address) + done;
        // Each piece stops at a page boundary. For 100 bytes at 0x1FF0 the first piece is 4096 -
        // 4080 = 16 bytes and the next is the other 84.
        const SIZE_T chunk = std::min(size - done, kPage - at % kPage);
        if (!ReadProcessMemory(process, reinterpret_cast<const void*>(at), bytes.data() + done, chunk, &read))
            break;
        done += chunk;
    }
    bytes.resize(done);
    return bytes;
}

std::string AnsiFromUtf16(const std::vector<char>& bytes)
{
    // An odd byte at the end is dropped: 7 bytes give 3 units.
    std::wstring wide(bytes.size() / sizeof(wchar_t), L'\0');
    std::copy_n(bytes.data(), wide.size() * sizeof(wchar_t), reinterpret_cast<char*>(wide.data()));
    return velkast::com::AnsiFromWide(wide.substr(0, wide.find(L'\0')));
}

} // namespace

std::string ReadDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info, long maxChars)
{
    const size_t units = tracewin::DebugStringUnits(info.nDebugStringLength, maxChars);
    if (!process || units == 0)
        return {};
    if (info.fUnicode) {
        const std::string ansi = AnsiFromUtf16(ReadAvailable(process, info.lpDebugStringData, units * sizeof(wchar_t)));
        // One UTF-16 unit can become more than one ANSI byte, so the limit is applied again after
        // the conversion.
        return ansi.substr(0, static_cast<size_t>(maxChars));
    }
    const std::vector<char> bytes = ReadAvailable(process, info.lpDebugStringData, units);
    return tracewin::UpToNul(std::string(bytes.begin(), bytes.end()));
}

std::string FileNameOf(HANDLE file)
{
    if (!file)
        return {};
    wchar_t name[MAX_PATH * 2] = {};
    const DWORD length = GetFinalPathNameByHandleW(file, name, static_cast<DWORD>(std::size(name)), 0);
    // A length as large as the buffer or larger means that the name did not fit.
    if (length == 0 || length >= std::size(name))
        return {};
    std::wstring_view path(name, length);
    // The call puts a prefix before the path: \\?\C:\x.dll becomes C:\x.dll.
    if (path.rfind(L"\\\\?\\", 0) == 0)
        path.remove_prefix(4);
    return velkast::com::AnsiFromWide(path);
}

bool SystemClosesDebugHandles()
{
    // Looked up once and kept; Wine's ntdll exports this function and Windows' does not.
    static const bool underWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return !underWine;
}

} // namespace tracehook
