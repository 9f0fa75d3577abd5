// The behaviour of the profile (INI) functions that the builder relies on, as
// one table: run natively against the builder's own reader and writer, and
// under Wine against the system's functions and the same reader and writer.
#pragma once

#include "OperatingSystem.h"

#include <string>

namespace cbuilder::testing {

// Reads fixture files through the profile functions of os; folder is a
// Windows-form folder ending in "\" where the files go.
void RunProfileReadTable(OperatingSystem& os, const std::string& folder);
// Writes keys through the profile functions of os and compares the files'
// bytes.
void RunProfileWriteTable(OperatingSystem& os, const std::string& folder);

} // namespace cbuilder::testing
