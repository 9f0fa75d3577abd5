// The steps that make windres's compiled file what rc writes, over any
// bytes: the input's first byte says how many of the following bytes are
// the side file, the rest is the compiled file. The walks must stay inside
// the file, and what they write must be the same resources again, walked
// the same way.
#include "DialogClassAtoms.h"
#include "DialogOrder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void CheckDialogOrder(std::string_view file, const std::vector<velkast::toolbridge::ResourceName>& order)
{
    using namespace velkast::toolbridge;
    const std::optional<std::string> ordered = WithDialogsInOrder(file, order);
    if (!ordered)
        return;
    // Only the padding of a resource moved from the end may add bytes.
    if (ordered->size() < file.size() || ordered->size() > file.size() + 3)
        std::abort();
    if (!WithDialogsInOrder(*ordered, order))
        std::abort();
}

// Atoms are shorter than the names they stand for, and a file with atoms
// has no more names to turn into atoms.
void CheckClassAtoms(std::string_view file)
{
    using namespace velkast::toolbridge;
    const std::optional<std::string> withAtoms = WithPredefinedClassAtoms(file);
    if (!withAtoms)
        return;
    if (withAtoms->size() > file.size() + 3)
        std::abort();
    if (WithPredefinedClassAtoms(*withAtoms) != *withAtoms)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkast::toolbridge;
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = std::min<std::size_t>(data[0], input.size());
    const std::string_view file = input.substr(split);
    CheckDialogOrder(file, ReadDialogOrder(input.substr(0, split)));
    CheckClassAtoms(file);
    return 0;
}
