/*
 * Keeps paths in numbered slots and pairs sheets with outputs by slot number; Fill clears old
 * paths first, and a step keeps its slot number even when slots before it are empty.
 */
#include "FileSlots.h"

namespace velkast::libsift {

void FileSlots::Clear()
{
    slots_.fill(std::string());
}

size_t FileSlots::Fill(const std::vector<std::string>& paths)
{
    Clear();
    size_t stored = 0;
    for (; stored < paths.size() && stored < Count; ++stored)
        slots_[stored] = paths[stored];
    return stored;
}

std::vector<TransformStep> TransformSteps(const FileSlots& sheets, const FileSlots& outputs)
{
    std::vector<TransformStep> steps;
    for (size_t slot = 0; slot < FileSlots::Count; ++slot)
        if (!sheets[slot].empty())
            steps.push_back({slot, sheets[slot], outputs[slot]});
    return steps;
}

} // namespace velkast::libsift
