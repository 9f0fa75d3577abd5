// The dialog-order step over any bytes: the input's first byte says how many
// of the following bytes are the side file, the rest is the compiled file.
// The walk must stay inside the file, and what it writes must be the same
// resources again, walked the same way.
#include "DialogOrder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkast::toolbridge;
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = std::min<std::size_t>(data[0], input.size());
    const std::vector<ResourceName> order = ReadDialogOrder(input.substr(0, split));
    const std::string_view file = input.substr(split);
    const std::optional<std::string> ordered = WithDialogsInOrder(file, order);
    if (!ordered)
        return 0;
    // Only the padding of a resource moved from the end may add bytes.
    if (ordered->size() < file.size() || ordered->size() > file.size() + 3)
        std::abort();
    if (!WithDialogsInOrder(*ordered, order))
        std::abort();
    return 0;
}
