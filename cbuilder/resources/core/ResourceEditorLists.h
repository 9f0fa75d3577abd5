// The rules of the resource editor's string and symbol lists: the value a
// new symbol gets, the ID proposed for a new string, and when an ID is
// already taken. The lists hand their rows' texts in row order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cbuilder::resources {

// One more than the largest value below 30000 among the values that are
// numbers; 1 when there is none. Values of 30000 and above are left to the
// system's own commands and controls.
int NextSymbolValue(const std::vector<std::string>& values);

// One more than the largest ID that is a number, counting from at least 1;
// "" when no ID is a number.
std::string ProposedStringID(const std::vector<std::string>& ids);

// Whether a row other than the one being edited already carries newID
// (IDs compared exactly). editedID is the edited row's ID; none for a new
// row. A row whose ID equals the edited row's counts as that row.
bool IdentifierTaken(const std::vector<std::string>& ids, const std::string& newID,
                     const std::optional<std::string>& editedID = std::nullopt);

} // namespace cbuilder::resources
