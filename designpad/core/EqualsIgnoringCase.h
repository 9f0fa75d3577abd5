// Comparing names and keywords without regard to case (ASCII letters), as
// the form reader and the collection do in a few places.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace designpad {

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace designpad
