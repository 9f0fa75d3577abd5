// An add-in's list of help files, its answer to event 167: a two-dimensional
// array with one row per help file, (row, 1) the display name and (row, 2)
// the help file. The answer is outside input: it is read within its own
// dimensions and bounds only.
#pragma once

#include "Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace velkast::shell {

struct HelpFileRow {
    std::wstring text;
    std::wstring helpFile;
};

// The rows of the answer, a missing or non-text element read as "";
// nothing when the answer is not a list (no array, or an array of another
// shape or element type).
std::optional<std::vector<HelpFileRow>> ReadHelpFileList(const com::Variant& answer);

}
