// Numbers written as texts the way the settings store and the options dialog
// keep them: decimal numbers, "True" and "False", and "&H" hexadecimal
// literals such as the colour "&H80000005&".
#pragma once

#include <optional>
#include <string>

namespace velkast::shell {

// The number a text holds as a whole, blanks around it allowed: a decimal
// number (sign, fraction, exponent), or "&H" (hexadecimal) or "&O" (octal)
// digits with an optional type suffix "&" (32 bits) or "%" (16 bits). A
// literal of up to four digits without "&" is a 16-bit value and up to eight
// digits a 32-bit one, both read as signed, as the language reads its
// literals. Nothing for any other text.
std::optional<double> ReadVbNumber(const std::string& text);

// A text read as a 32-bit whole number: halves round to the even neighbour.
// Raises the type-mismatch error (13) for a text that is no number and the
// overflow error (6) for one beyond 32 bits.
long ReadVbWholeNumber(const std::string& text);

// A text read as a Boolean: "True" or "False" in any case, or a number (not
// 0 is True). Raises the type-mismatch error (13) for any other text.
bool ReadVbFlag(const std::string& text);

}
