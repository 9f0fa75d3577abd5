// Default names of new, pasted and duplicated sites.
#include "Controls.h"

#include <algorithm>
#include <climits>

namespace designpad {

// Derives a free name by turning dots into underscores, splitting off trailing digits and counting
// upwards; the loop ends only when accept agrees, so accept must eventually take a candidate.
std::string DefaultNameFor(std::string_view baseName, const std::function<bool(const std::string&)>& accept)
{
    std::string base = baseName.empty() ? "m_control" : std::string(baseName);
    std::replace(base.begin(), base.end(), '.', '_');
    std::size_t digits = base.size();
    while (digits > 0 && base[digits - 1] >= '0' && base[digits - 1] <= '9')
        --digits;
    std::string prefix = base;
    std::uint32_t number = 1;
    // "Pic.12" gives the prefix "Pic_" and starts at 13. A base made only of digits is not split:
    // "12" is tried as it is, then "121".
    if (digits > 0 && digits < base.size()) {
        prefix = base.substr(0, digits);
        std::uint64_t value = 0;
        for (char c : base.substr(digits))
            value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(c - '0'), UINT32_MAX);
        number = static_cast<std::uint32_t>(value) + 1;
    } else if (accept(base)) {
        return base;
    }
    for (;; ++number) {
        std::string candidate = prefix + std::to_string(number);
        if (accept(candidate))
            return candidate;
    }
}

} // namespace designpad
