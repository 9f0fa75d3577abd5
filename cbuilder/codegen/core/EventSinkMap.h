// The event sink map of a form's PreCreateWindow block: one ON_AX_EVENT line
// per handled control event, grouped by control, binding the event to a
// member function of the form's class.
#pragma once

#include "FormDesign.h"

#include <string>

namespace velkast::codegen {

// The handler's function name: the text after its first "::", if any.
std::string HandlerFunctionName(const std::string& handler);

// "" when no control has a handled event. The text does not end with a
// line end.
std::string EventSinkMap(const FormDesign& design);

} // namespace velkast::codegen
