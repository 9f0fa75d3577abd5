// Whether a design may become C++ text: every name that reaches the text is
// a legal C++ name (a member class may join such names with "::"), every
// creation tag a ProgID or a braced class id, and every shape value in a
// form the design surface writes. A form file from elsewhere may carry any
// text; such a design is refused rather than written.
#pragma once

#include "ControlMember.h"
#include "FormDesign.h"

#include <optional>
#include <string>

namespace velkast::codegen {

// The line naming the first text that may not be written; none when the
// whole design may.
std::optional<std::string> RefusedText(const FormDesign& design, const WrapperLookup& wrappers);

// Letters, digits, "." and "_", or a class id in braces.
bool IsCreationTag(const std::string& text);

} // namespace velkast::codegen
