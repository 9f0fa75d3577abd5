// Removing an event handler from a form's class: its declaration line is
// deleted from the header and its body commented out in the implementation
// file, from its first line to its closing brace.
#pragma once

#include "EventHandlerInsertion.h"

#include <string>

namespace cbuilder {
class ClassObject;
struct LibraryState;
}

namespace velkast::codegen {

// True when the IDE may clear the event: the handler was removed, or the
// user answered Yes to removing it anyway after a part could not be changed.
bool RemoveEventHandler(const cbuilder::LibraryState& library, cbuilder::ClassObject* cls,
                        const std::string& handlerText, const AskYesNo& askYesNo);

} // namespace velkast::codegen
