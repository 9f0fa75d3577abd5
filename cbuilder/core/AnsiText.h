// Case rules of the system's text comparison for single-byte text in the
// Windows Western code page: letters of ASCII and of the code page's upper
// half have a lower and an upper case.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder {

char LowerAnsi(char c);
char UpperAnsi(char c);
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// Position of the first occurrence of what in text at or after start,
// ignoring case; npos when there is none or what is empty.
std::size_t FindIgnoringCase(std::string_view text, std::string_view what, std::size_t start = 0);

} // namespace cbuilder
