// One clock for the times the project resource service compares: the last
// write of the script and of its compiled file, and the end of the model's
// last load. File times convert into it exactly.
#pragma once

#include <chrono>
#include <cstdint>

namespace cbuilder::resources {

using ResourceTime = std::chrono::system_clock::time_point;

// A file time of the platform: 100-nanosecond ticks since 1 January 1601 UTC.
ResourceTime ResourceTimeFromFileTime(std::uint64_t ticksSince1601);
ResourceTime ResourceTimeNow();

} // namespace cbuilder::resources
