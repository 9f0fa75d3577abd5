// "A number" in a resource script or its symbol header: a whole text that is
// a signed decimal integer or a C hexadecimal one ("0x1F"), within 32 bits.
// One predicate for every place that asks: symbol values, IDs, menu names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cbuilder::resources {

// The value as a 32-bit integer (an unsigned value above 0x7FFFFFFF wraps as
// the compiler stores it); nothing when the text is not such a number.
std::optional<std::int32_t> ResourceNumberValue(std::string_view text);
bool IsResourceNumber(std::string_view text);

} // namespace cbuilder::resources
