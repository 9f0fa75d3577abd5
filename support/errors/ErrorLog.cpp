// Formatting and appending the error log line.
#include "ErrorLog.h"

#include <windows.h>

#include <string>

namespace velkast::errors {

// The procedure's arguments are left out here and appear only in the box. The line has no line
// break yet; AppendErrorLogLine adds it.
std::wstring FormatErrorLogLine(const std::wstring& programPath, const ErrorDetails& error,
                                const ErrorPlace& place)
{
    return L"Velkast reports " + programPath + L" program error #" + std::to_wstring(error.number) +
           L" (" + error.description + L")" + L" occured in module " + place.module + L", " +
           place.procedure + L", line " + std::to_wstring(place.step);
}

bool AppendErrorLogLine(const std::wstring& logFile, const std::wstring& line)
{
    const std::wstring text = line + L"\r\n";
    // Measures the text in the system code page, where a character can take more than one byte.
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), size,
                        nullptr, nullptr);
    // Append access puts each write at the end of the file, even when another program has the log
    // open too. A missing file is created, a missing folder is not.
    HANDLE file = CreateFileW(logFile.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    // A partial write counts as a failure; the result is kept so that the file is closed either
    // way.
    const bool ok = WriteFile(file, ansi.data(), static_cast<DWORD>(ansi.size()), &written, nullptr) &&
                    written == ansi.size();
    CloseHandle(file);
    return ok;
}

}
