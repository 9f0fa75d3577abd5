// How the code snippet wizard reads and writes the value of a member control
// of a form class: the class library's input controls and the expressions
// their values are reached with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cbuilder::codegen {

struct VelkControlAccess {
    std::string get;  // appended to the member's name to read the value
    std::string set;  // appended to write it
    bool isText = false;
};

// The access of an input control of the class library; nothing for any
// other type.
std::optional<VelkControlAccess> IsVelkControl(std::string_view type);

} // namespace cbuilder::codegen
