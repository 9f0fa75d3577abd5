// The names a user types into the resource editor's panes: a resource's
// name, a menu item's identifier, a name made a symbol by "1,2,3". Only a
// legal name (and, for a resource, a number) may reach the script or its
// header: anything else would keep the script from compiling, or read back
// as other resources.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder::resources {

enum class NameUse { resource, identifier };

// Why the name cannot be taken, in words for the user; "" when it can.
std::string RefusedName(std::string_view name, NameUse use);

} // namespace cbuilder::resources
