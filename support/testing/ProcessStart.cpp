/*
 * Wraps CreateProcessW in a loop of at most five attempts, 100 ms apart, so a start that keeps
 * failing sleeps 400 ms in all.
 */
#include "ProcessStart.h"

#include <vector>

namespace velkast::testing {

bool StartProcess(const std::wstring& commandLine, const wchar_t* folder, STARTUPINFOW& startup,
                  PROCESS_INFORMATION& process, bool inheritHandles, DWORD creationFlags)
{
    const int attempts = 5;
    for (int attempt = 1;; ++attempt) {
        // CreateProcessW may write into its command line.
        std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
        writable.push_back(L'\0');
        if (CreateProcessW(nullptr, writable.data(), nullptr, nullptr, inheritHandles ? TRUE : FALSE, creationFlags,
                           nullptr, folder, &startup, &process))
            return true;
        // The last attempt returns before the sleep, and any other error ends the loop at once. On
        // success the caller must close both handles in process.
        if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == attempts)
            return false;
        Sleep(100);
    }
}

} // namespace velkast::testing
