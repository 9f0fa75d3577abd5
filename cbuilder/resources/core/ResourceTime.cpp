// The resource service's clock.
#include "ResourceTime.h"

namespace cbuilder::resources {

namespace {

// 100-nanosecond ticks from 1 January 1601 to 1 January 1970.
constexpr std::uint64_t TicksFrom1601To1970 = 116444736000000000ull;

} // namespace

ResourceTime ResourceTimeFromFileTime(std::uint64_t ticksSince1601)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    const auto sinceEpoch = Ticks(static_cast<std::int64_t>(ticksSince1601 - TicksFrom1601To1970));
    return ResourceTime(std::chrono::duration_cast<ResourceTime::duration>(sinceEpoch));
}

ResourceTime ResourceTimeNow()
{
    return std::chrono::system_clock::now();
}

} // namespace cbuilder::resources
