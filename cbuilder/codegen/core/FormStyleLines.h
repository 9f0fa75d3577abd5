// The window-style lines of a form's PreCreateWindow block: what the frame
// properties change of the styles the class library starts from.
#pragma once

#include "FormDesign.h"

#include <string>

namespace velkast::codegen {

// The extended-style line, the clear line and the set line, each that is
// needed, each with one TAB before and CR LF after it.
std::string FormStyleLines(const FormFrame& frame);

} // namespace velkast::codegen
