// The connection file (".cdt") of the property wizard: ANSI text with CR LF
// line ends; the first line names the form it belongs to, each further line
// holds one connection's seven fields joined by TABs.
#pragma once

#include "oneConnection_.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkast::codegen {

struct ConnectionFileContent {
    std::string formName;
    std::vector<oneConnection_> connections;
};

std::string ConnectionFileText(const std::string& formName, const std::vector<oneConnection_>& connections);
// The form's name and the lines that make connections; lines with an empty
// field among the first six, or whose names or properties are no legal C++
// names, are skipped.
ConnectionFileContent ReadConnectionFile(std::string_view text);
// One line's connection, or nothing when the line is to be skipped.
std::optional<oneConnection_> LoadOneConnection(std::string_view line);
// The chosen path, with ".cdt" appended when it holds no "." at all.
std::string ConnectionFilePath(const std::string& chosenPath);

} // namespace velkast::codegen
