// The file stem a control's wrapper class is proposed under, made from the
// control's ProgID: "Lib.Calendar.7" gives "Calendar".
#pragma once

#include <string>
#include <string_view>

namespace cbuilder::comexport {

// A version suffix (a "." followed by a digit somewhere) is cut at the last
// "."; then a ProgID that still holds a "." keeps the text after its first
// ".", trimmed of blanks. A ProgID without either keeps its whole text.
std::string ProgIDStem(std::string_view progID);

} // namespace cbuilder::comexport
