// Counts read from a profile file are only believed as far as the file could
// hold that many entries: a damaged or hand-edited count of two billion must
// not make a list of two billion empty entries.
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder {

class OperatingSystem;

// count, cut to the number of entries of at least bytesPerEntry bytes each
// that the file can hold (0 for a missing file).
std::int32_t CountFileCanHold(OperatingSystem& os, const std::string& file, std::int32_t count,
                              std::uint32_t bytesPerEntry);

} // namespace cbuilder
