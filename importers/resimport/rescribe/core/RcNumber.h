// Numbers as a resource script writes them: decimal, hexadecimal after 0x,
// octal after 0, with L or U after them, in parentheses or not.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velkast::rescribe {

// The number's value; nothing when the text is no number (or too large).
std::optional<std::uint32_t> RcNumberValue(std::string_view text);

} // namespace velkast::rescribe
