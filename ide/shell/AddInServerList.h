// The COM servers of the project as the add-in lists them, its answer to
// event 166: a two-dimensional array with one column per server, (1, column)
// the server's type-library file and (2, column) its display name. The
// answer is outside input: it is read within its own dimensions and bounds
// only.
#pragma once

#include "Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace velkast::shell {

struct ProjectServer {
    std::wstring name;
    std::wstring serverFile;
};

// The servers of the answer, a missing or non-text element read as "";
// nothing when the answer is not a list (Null, no array, or an array of
// another shape or element type).
std::optional<std::vector<ProjectServer>> ReadServerList(const com::Variant& answer);

}
