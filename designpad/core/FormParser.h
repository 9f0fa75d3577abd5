// Cuts a form text into its kept lines (entries) the way the form reader
// does: lines end at CR, blanks are trimmed, comments and unknown keywords
// are dropped.
#pragma once

#include "FormEntry.h"

#include <string_view>
#include <vector>

namespace designpad {

std::vector<FormEntry> ParseFormText(std::string_view text);

} // namespace designpad
