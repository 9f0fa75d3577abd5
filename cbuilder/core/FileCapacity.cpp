// Counts cut to what their file can hold.
#include "FileCapacity.h"

#include "OperatingSystem.h"

#include <algorithm>

namespace cbuilder {

// Lowers count to the whole entries the file's length allows: 100 bytes at 8 each hold 12, so 50
// becomes 12, while 10 or -1 comes back unchanged.
std::int32_t CountFileCanHold(OperatingSystem& os, const std::string& file, std::int32_t count,
                              std::uint32_t bytesPerEntry)
{
    const std::uint64_t length = os.FileLength(file).value_or(0);
    const std::uint64_t capacity = length / bytesPerEntry;
    if (count <= 0 || static_cast<std::uint64_t>(count) <= capacity)
        return count;
    // Capacity is below count here, so the cast cannot overflow.
    return static_cast<std::int32_t>(capacity);
}

} // namespace cbuilder
