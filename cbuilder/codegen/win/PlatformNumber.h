// The platform's reading of a number (automation's text-to-double
// conversion), which "INTEGER" inputs and a wizard's step count are held to.
#pragma once

#include <optional>
#include <string_view>

namespace cbuilder::codegen {

std::optional<double> PlatformNumber(std::wstring_view text);

} // namespace cbuilder::codegen
