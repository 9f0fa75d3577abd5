// Names compared as the database engine and a collection compare them:
// without regard to the case of ASCII letters.
#pragma once

#include <string_view>

namespace tabulo {

bool EqualNoCase(std::wstring_view a, std::wstring_view b);
bool EqualNoCase(std::string_view a, std::string_view b);
// Whether text starts with prefix, without case.
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
// The order of two texts without case: < 0, 0 or > 0.
int CompareNoCase(std::string_view a, std::string_view b);

} // namespace tabulo
