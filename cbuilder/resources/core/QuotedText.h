// Double quotes inside the quoted texts of a resource script: the script
// writes a quote in a text as two quotes (a quote escaped by a backslash,
// \", stands as it is), the user types and reads one.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder::resources {

// Every quote that no backslash escapes written twice, so that a typed quote
// cannot end the script's string.
std::string DoubledQuotes(std::string_view typed);

// Every doubled quote that no backslash escapes shown once.
std::string SingleQuotes(std::string_view scriptText);

} // namespace cbuilder::resources
