// Reads an option-definition file: the header section ("Compiler" or
// "Linker") names how many option sections follow, each section (the
// section prefix letter and the option's number) describes one option, and
// the choices of a drop-down option have sections of their own (the option's
// section, "-" and the choice's number).
#pragma once

#include "OptionCategory.h"

#include <string>
#include <vector>

namespace cbuilder {

class OperatingSystem;

// The categories of the file, in file order; none for a missing file or
// header section. Counts read from the file are cut to the number of
// sections the file holds, so a damaged count cannot make the reading run
// on through options or choices that cannot be there.
std::vector<OptionCategory> PrepareStructures(OperatingSystem& os, const std::string& defFile,
                                              const std::string& headerSection, const std::string& prefix);

} // namespace cbuilder
