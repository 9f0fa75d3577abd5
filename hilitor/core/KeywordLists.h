// The four keyword lists built into the editor, by their resource numbers:
// 203 Basic, 204 C/C++, 205 Java, 207 VBScript. The same files are embedded
// as "ID_TEXTFILE" resources in the Windows build.
#pragma once

#include <optional>
#include <string_view>

namespace velkast::hilitor {

std::optional<std::string_view> BuiltInKeywordList(int resourceNumber);

}  // namespace velkast::hilitor
