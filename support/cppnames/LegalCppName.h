// Whether a text may stand in generated C++ as a name: ASCII letters, digits
// and "_", not starting with a digit, and not a keyword of the language.
// Wizard inputs, project names and property connections all pass through
// this one rule before they reach a source file.
#pragma once

#include <string_view>

namespace velkast::codegen {

bool IsLegalCppName(std::string_view text);
bool IsLegalCppName(std::wstring_view text);

} // namespace velkast::codegen
