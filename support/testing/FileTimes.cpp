// Setting a file's last-write time in a test.
#include "FileTimes.h"

#include "UniqueHandle.h"

#include <windows.h>

#include <cstdint>

namespace velkast::testing {

bool SetLastWriteTime(const std::string& fileName, double hoursFromNow)
{
    // File times count units of 100 nanoseconds, so -0.5 hours becomes -18000000000 ticks.
    constexpr double ticksPerHour = 36000000000.0;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
    // The signed cast lets negative hours work: added to the unsigned count, they wrap round to a
    // subtraction.
    ticks.QuadPart += static_cast<std::int64_t>(hoursFromNow * ticksPerHour);
    const FILETIME time{ticks.LowPart, ticks.HighPart};
    // Setting times needs only the right to write attributes, not the file's data.
    win32::UniqueHandle file(CreateFileA(fileName.c_str(), FILE_WRITE_ATTRIBUTES,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    return file && SetFileTime(file.Get(), nullptr, nullptr, &time);
}

} // namespace velkast::testing
