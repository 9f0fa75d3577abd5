// The texts the object viewer shows for the types of a COM type library: a
// type's name in the words of the IDE ("Long", "String", "Object", ...), and
// the declarations of methods and properties built from them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velkast::workspace {

// A type as a type library describes it: its variant type code (the low
// byte; 0x4000 marks a reference), the pointed-to type of a pointer (code
// 26), and the name and kind of a user-defined type (code 29).
struct TypeDescription {
    std::uint16_t code = 0;
    std::shared_ptr<const TypeDescription> pointed;
    std::wstring userTypeName;
    long userTypeKind = -1;
};

constexpr std::uint16_t kByReference = 0x4000;
constexpr long kEnumerationKind = 0;
constexpr long kDispatchKind = 4;

// The type's name: "Long", "String (ANSI)", "Short (pointer)", ... with
// " (ByRef)" for a reference; an object pointer reads "Object". Safe arrays,
// C arrays and codes without a name give "".
std::wstring GetVTType(const TypeDescription& iType);

// A user-defined type's name: the OLE types of colours, fonts, pictures,
// co-ordinates and handles by what they are, an enumeration by its own name,
// every other kind "Object".
std::wstring GetVTUserType(const std::wstring& name, long typeInfoKind);

struct ParameterDescription {
    std::wstring name;
    TypeDescription type;
};

enum InvokeKind : int { kInvokeMethod = 1, kInvokePropertyGet = 2, kInvokePropertyPut = 4,
                        kInvokePropertyPutRef = 8 };

// A function of a dispatch interface.
struct FunctionDescription {
    std::wstring name;
    std::wstring documentation;
    TypeDescription returnType;
    std::vector<ParameterDescription> parameters;
    std::int32_t memberId = 0;
    int invokeKind = kInvokeMethod;
};

// A property of a dispatch interface declared as a variable.
struct PropertyDescription {
    std::wstring name;
    std::wstring documentation;
    TypeDescription type;
    std::int32_t memberId = 0;
};

// "Long Item (Short index, String key)".
std::wstring GetFunctionDeclaration(const FunctionDescription& iFunc);
// "String Caption".
std::wstring GetPropertyDeclaration(const PropertyDescription& iProp);

}
