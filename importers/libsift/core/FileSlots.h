// The importer's two lists of 16 paths: the style sheets, and the files
// their results go to (output i belongs to sheet i).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkast::libsift {

class FileSlots {
public:
    static constexpr size_t Count = 16;

    // Empties every slot, then stores the paths into slots 0, 1, 2, ... in
    // order, at most 16; answers how many were stored.
    size_t Fill(const std::vector<std::string>& paths);
    void Clear();

    const std::string& operator[](size_t slot) const { return slots_[slot]; }

private:
    std::array<std::string, Count> slots_;
};

struct TransformStep {
    size_t slot = 0;
    std::string sheet;
    // Empty: the sheet still runs, its result is not written.
    std::string output;
};

// The transforms an import runs, in slot order: every slot with a sheet.
std::vector<TransformStep> TransformSteps(const FileSlots& sheets, const FileSlots& outputs);

} // namespace velkast::libsift
