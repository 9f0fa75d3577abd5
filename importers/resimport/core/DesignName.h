// Whether a design's name may stand as the tag of its element in the import
// document: an XML name without ":". The system's XML component takes some
// names it cannot query afterwards, so the tool checks them itself.
#pragma once

#include <string_view>

namespace velkast::resimport {

// Letters, "_", then also digits, "." and "-"; bytes above 127 count as
// letters of the ANSI code page.
bool IsValidDesignName(std::string_view name);

} // namespace velkast::resimport
