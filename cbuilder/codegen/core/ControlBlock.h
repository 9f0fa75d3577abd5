// The two texts a form's controls and shapes give its class: the member
// declarations with the shape enumeration (the header block), and the
// creation text of PreCreateWindow (AddControl lines, then the shape data
// and the shape block).
#pragma once

#include "ControlMember.h"
#include "FormDesign.h"

#include <string>

namespace velkast::codegen {

struct ControlBlockText {
    std::string declarations;
    std::string creation;
};

ControlBlockText BuildControlBlock(const FormDesign& design, const WrapperLookup& wrappers);

} // namespace velkast::codegen
