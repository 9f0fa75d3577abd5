// The text of a new event handler's body, with or without the code a code
// wizard delivered. Lines of the inserted parts end with CR LF.
#pragma once

#include <string>

namespace velkast::codegen {

// A control's handler: an empty body, or the wizard's code under its mark.
std::string ControlHandlerBody(const std::string& wizardCode);

// A window message's handler: its default body, with the wizard's code (when
// there is any) put after the body's first "{" under its mark.
std::string WindowMessageHandlerBody(const std::string& defaultBody, const std::string& wizardCode);

} // namespace velkast::codegen
