// Keeps a text value on one line of the form file: CR is stored as the byte
// 0xFE and LF as 0xFD, and turned back when the value is read as a string.
#pragma once

#include <string>
#include <string_view>

namespace designpad {

std::string EncodeLineBreaks(std::string_view text);
std::string DecodeLineBreaks(std::string_view text);

} // namespace designpad
