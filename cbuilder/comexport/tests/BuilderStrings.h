// The builder library's string resources as the native tests read them: the
// entries of the string tables of its resource script, by number.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace cbuilder::comexport::testing {

const std::map<std::uint32_t, std::string>& BuilderStrings();
std::optional<std::string> BuilderString(std::uint32_t id);

} // namespace cbuilder::comexport::testing
