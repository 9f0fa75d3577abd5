// mdlDeclareEvent: an event's parameter description, as the design surface
// delivers it through the enumeration collector, turned into the C++
// parameter list of its handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkast::codegen {

// One parameter of an event: its name, its type code (base type in the low
// 16 bits, levels of indirection in the high 16 bits) and the name of its
// enumeration type.
struct EventParameter {
    std::string Name;
    std::uint32_t TypeCode = 0;
    std::string EnumName;
};

// The parameters in order; none for an event without a description.
using EventParameters = std::vector<EventParameter>;

// "(" + each parameter as its type, a blank and its name, joined by ", " +
// ")"; "()" without parameters.
std::string MakeParamList(const EventParameters& parameters);

// The C++ type of a type code; "" for the codes without one. The
// enumeration name does not change the type.
std::string FromTypeToName(std::uint32_t typeCode, const std::string& enumName);

} // namespace velkast::codegen
