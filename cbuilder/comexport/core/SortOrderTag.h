// The ISORT_ORDER element that the interface choice adds to each
// dispinterface of the type-library XML: its depth in the chain of bases,
// counted down from 9999, as six digits. A base thus gets a smaller tag than
// the interfaces derived from it, and the style sheets write it first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cbuilder::comexport {

// The last six characters of "000000" followed by the level in decimal.
std::string SortOrderTag(long level);

// The text the element is given for a level: the tag when the element is
// missing, or when its text differs and reads as a number greater than the
// level (so an element keeps the lowest level reached); none otherwise.
std::optional<std::string> SortOrderUpdate(std::optional<std::string_view> current, long level);

} // namespace cbuilder::comexport
