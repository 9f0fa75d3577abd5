// What an outside program printed, as the CompileResult window shows it.
#pragma once

#include <string>
#include <string_view>

namespace velkast::resimport {

// The output without the control characters and blanks it begins with,
// and with each line feed that no carriage return precedes made CR LF: the
// Linux tools behind the tool bridge end their lines with line feeds
// alone, at which a multi-line edit control does not break.
std::string OutputForDisplay(std::string_view output);

} // namespace velkast::resimport
