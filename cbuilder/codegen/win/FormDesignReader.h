// Reads the design of a form from its design surface, late-bound by name,
// into the plain record the form class code is generated from. The user
// interface keeps processing messages after each control, so the IDE
// repaints while a large form is read.
#pragma once

#include "FormDesign.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

// The form on surface, whose class in the project is className.
velkast::codegen::FormDesign ReadFormDesign(IDispatch* surface, const std::string& className);

} // namespace cbuilder::codegen
