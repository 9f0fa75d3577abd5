// A category of options: the options of one "Group" that stand together in
// the option-definition file, in file order.
#pragma once

#include "OptionEntry.h"

#include <string>
#include <vector>

namespace cbuilder {

struct OptionCategory {
    std::string name;
    std::vector<OptionEntry> options;
    // The row of the category in the category list; -1 while not listed.
    int row = -1;
};

} // namespace cbuilder
