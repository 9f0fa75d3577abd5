// Numbers written as text, read the way the builder's options and template
// indexes are read: a whole text that is numeric, or the number at the start
// of a text; fractions round to the nearest whole number, halves to the even.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cbuilder {

// The value of a text that is a number as a whole (blanks around it allowed,
// a sign, a fraction, an exponent, or &H hexadecimal), rounded; nothing when
// the text is not a number or the value lies outside 16 bits.
std::optional<std::int16_t> NumericTextToInt16(std::string_view text);
// The same within 32 bits.
std::optional<std::int32_t> NumericTextToInt32(std::string_view text);
// Whether the text is a number as a whole, of any size (as above).
bool IsNumericText(std::string_view text);
// The number at the start of a text (after blanks), rounded and kept within
// 32 bits; 0 when no number stands there.
std::int32_t LeadingNumberToInt32(std::string_view text);

} // namespace cbuilder
