/*
 * Builds one mark from the system time and the process id, then appends it to the ".cpp" files
 * that lie directly in the folder; subfolders are not entered.
 */
#include "UncachedSources.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace velkast::testing {

void MarkSourcesUnlikeAnyBuilt(const std::wstring& folder)
{
    FILETIME now {};
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long moment = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // The leading line break keeps the mark off a last line without one.
    const std::string mark = "\r\n// built at " + std::to_string(moment) + " by process " +
                             std::to_string(GetCurrentProcessId()) + "\r\n";
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == L".cpp")
            std::ofstream(entry.path(), std::ios::binary | std::ios::app) << mark;
}

} // namespace velkast::testing
