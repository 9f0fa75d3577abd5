// The ISORT_ORDER tag of a dispinterface.
#include "SortOrderTag.h"

#include <cctype>

namespace cbuilder::comexport {

namespace {

// The leading number of a text as Basic's Val reads it (blanks skipped, an
// optional sign, digits); no digits is 0.
double NumericValue(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    double sign = 1;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    double value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
    }
    return sign * value;
}

} // namespace

std::string SortOrderTag(long level)
{
    const std::string padded = "000000" + std::to_string(level);
    return padded.substr(padded.size() - 6);
}

std::optional<std::string> SortOrderUpdate(std::optional<std::string_view> current, long level)
{
    const std::string tag = SortOrderTag(level);
    if (!current)
        return tag;
    if (*current != tag && NumericValue(*current) > static_cast<double>(level))
        return tag;
    return std::nullopt;
}

} // namespace cbuilder::comexport
