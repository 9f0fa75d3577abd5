// The shared error handler: the log line and the Abort/Retry/Ignore box.
#include "ErrorHandler.h"

#include "RuntimeError.h"

#include <windows.h>

#include <new>
#include <stdexcept>

namespace velkast::errors {

namespace {

std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.rfind(L'\\');
    // The backslash is kept, so that a file name can be appended: "C:\\App\\x.exe" gives
    // "C:\\App\\". A path without one gives an empty folder.
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash + 1);
}

ErrorHandlerSettings& Settings()
{
    // Made on the first use, when the default log path is worked out; ConfigureErrorHandler then
    // replaces both fields at once.
    static ErrorHandlerSettings settings{FolderOf(ProgramPath()) + L"velkast.err", {}};
    return settings;
}

std::wstring FromAnsi(const std::string& text)
{
    // The first call only measures. As the length is passed, no terminating null is counted, and
    // an empty text gives an empty result.
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::wstring BoxText(const ErrorDetails& error, const ErrorPlace& place)
{
    std::wstring text = L"Error #" + std::to_wstring(error.number) + L" (" + error.description +
                        L") in " + place.module + L", " + place.procedure;
    if (!place.arguments.empty())
        text += L" (" + place.arguments + L")";
    text += L", line " + std::to_wstring(place.step) + L".\r\n\r\nThe error was written to the log file " +
            Settings().logFile + L".";
    if (!Settings().supportAddress.empty())
        text += L"\r\nPlease send this file to " + Settings().supportAddress + L".";
    return text;
}

}

void ConfigureErrorHandler(const ErrorHandlerSettings& settings)
{
    Settings() = settings;
}

std::wstring ProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that was cut off reports the full buffer size, so only a smaller length is a
        // whole path; otherwise the buffer doubles from 260 to 520 and on. A failed call reports 0
        // and gives an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

ErrorDetails DescribeException(const std::exception_ptr& error)
{
    try {
        // Throwing the exception again lets the handlers sort it by type. The special types must
        // stay ahead of std::exception, which would catch bad_alloc and out_of_range too.
        std::rethrow_exception(error);
    } catch (const RuntimeError& e) {
        return {e.Number(), FromAnsi(e.Description())};
    } catch (const std::bad_alloc&) {
        return {7, L"Out of memory"};
    } catch (const std::out_of_range& e) {
        return {9, FromAnsi(e.what())};
    } catch (const std::exception& e) {
        return {5, FromAnsi(e.what())};
    } catch (...) {
        return {5, L"Invalid procedure call or argument"};
    }
}

ErrorAction HandleError(const ErrorDetails& error, const ErrorPlace& place)
{
    // The log comes before the box, so the line is written even if the program is ended while the
    // box waits.
    AppendErrorLogLine(Settings().logFile, FormatErrorLogLine(ProgramPath(), error, place));
    const int answer = MessageBoxW(GetActiveWindow(), BoxText(error, place).c_str(), L"Unexpected Error",
                                   MB_ABORTRETRYIGNORE | MB_ICONERROR);
    switch (answer) {
    case IDRETRY:
        return ErrorAction::Retry;
    case IDIGNORE:
        return ErrorAction::Ignore;
    // Takes the Abort button and also the 0 that MessageBoxW returns when it cannot show the box.
    default:
        return ErrorAction::Abort;
    }
}

}
