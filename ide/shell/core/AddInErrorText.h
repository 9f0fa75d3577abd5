// The event-log entry written when an add-in fails an event sent to it.
#pragma once

#include <string>

namespace velkast::shell {

// "Error of addin: 0x" + the error number in upper-case hexadecimal without
// leading zeros (of its 32 bits) + "::" + the error's description.
std::string AddInErrorText(long number, const std::string& description);

}
