// Whether a connection may be made: its control names and properties go
// into C++ statements as names, and its two sides must carry the same kind
// of value where the class library tells the kinds.
#pragma once

#include "oneConnection_.h"

#include <string>

namespace velkast::codegen {

// The control names and properties are all legal C++ names.
bool HasLegalNames(const oneConnection_& connection);
// The message that refuses the connection, empty when it can be made.
std::string ConnectionRefusal(const oneConnection_& connection);

} // namespace velkast::codegen
