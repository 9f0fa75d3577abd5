// Handler parameter lists from the design surface's event descriptions.
#include "mdlDeclareEvent.h"

namespace velkast::codegen {

namespace {

// The C++ type of a base type code (the low 16 bits); "" when it has none.
std::string BaseTypeName(std::uint32_t baseType)
{
    switch (baseType) {
    case 2: return "short";
    case 3: return "long";
    case 4: return "float";
    case 5: return "double";
    case 6: return "CURRENCY";
    case 7: return "DATE";
    case 8: return "BSTR";
    case 9: return "LPDISPATCH";
    case 11: return "BOOL";
    case 12: return "VARIANT";
    case 13: return "LPUNKNOWN";
    case 17: return "char";
    // The designer's own Width, Height, Left and Top.
    case 256: case 257: case 258: case 259: return "long";
    // Its Class and Name.
    case 260: case 261: return "LPCSTR";
    // A colour, and the designer's other numeric kinds.
    case 512: case 514: case 515: return "long";
    case 513: return "LPFONTDISP";
    case 516: return "LPPICTUREDISPATCH";
    // An enumeration.
    case 517: case 518: return "LPDISPATCH";
    default: return "";
    }
}

} // namespace

std::string FromTypeToName(std::uint32_t typeCode, const std::string& /*enumName*/)
{
    std::string name = BaseTypeName(typeCode & 0xFFFFu);
    // Interface pointers already are pointers: their indirection is not written.
    if (name == "LPDISPATCH" || name == "LPUNKNOWN")
        return name;
    name.append(typeCode >> 16, '*');
    return name;
}

std::string MakeParamList(const EventParameters& parameters)
{
    std::string list;
    for (const EventParameter& parameter : parameters) {
        if (!list.empty())
            list += ", ";
        list += FromTypeToName(parameter.TypeCode, parameter.EnumName) + " " + parameter.Name;
    }
    return "(" + list + ")";
}

} // namespace velkast::codegen
