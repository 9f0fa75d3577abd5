// The reading of numbers the wizard engine is given: the platform's own
// numeric-text test (signs, decimals and exponents as the system reads
// them), handed in so the portable rules can be tested without it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace velkast::codegen {

// The value of a text that is a number as a whole; nothing otherwise.
using NumericReader = std::function<std::optional<double>(std::wstring_view text)>;

} // namespace velkast::codegen
