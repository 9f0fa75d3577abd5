// The configuration names of a project as the configuration dialogs list
// them, and the check of a name the user gives a new configuration.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cbuilder {

class CCompiler;
struct LibraryState;

// The names of the configurations of the back-end's list in the settings
// file, in the order of their numbers: "Num" entries, empty ones skipped;
// nothing when "Num" is missing or not above 0.
std::optional<std::vector<std::string>> ListedConfigurationNames(const LibraryState& library, const CCompiler& compiler);

// Why a new configuration cannot have this name, "" when it can. The build
// hands the name to make inside cfg="...", through Runwrap, which turns
// character 174 back into a double quote: either would end the quotes.
std::string NewConfigurationNameProblem(const std::string& name);

} // namespace cbuilder
