// The folder lists of the builder options (include, library and program
// folders): an option value of folders each followed by ";", edited as rows.
#pragma once

#include <string>
#include <vector>

namespace cbuilder {

// The rows of an option value: the pieces between the ";" in order (a piece
// between two ";" is an empty row; a final ";" adds nothing).
std::vector<std::string> SplitDirectoryOption(const std::string& value);
// The option value of the rows: every folder completed with a backslash,
// empty rows, lone backslashes and later repeats (compared without regard to
// case) dropped, each folder followed by ";".
std::string JoinDirectoryOption(std::vector<std::string> rows);

} // namespace cbuilder
