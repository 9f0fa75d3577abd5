// Setting a file's last-write time in a test, so that code comparing file
// times sees a given order without waiting for the clock.
#pragma once

#include <string>

namespace velkast::testing {

// Sets the file's last write to so many hours from now (negative: ago);
// false when the file cannot be opened.
bool SetLastWriteTime(const std::string& fileName, double hoursFromNow);

} // namespace velkast::testing
