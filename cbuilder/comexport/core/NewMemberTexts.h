// The texts the member dialog writes for a new exported member: the type and
// declaration texts that the builder's member insertion puts into the class
// header (the marker first), the bodies it writes into the implementation
// file, and a property's member variable.
#pragma once

#include <string>
#include <vector>

namespace cbuilder::comexport {

enum class NewMemberKind { method, propertyGet, propertyPut, propertyPutByReference, event };

struct NewMemberDeclaration {
    std::string FnType;         // the marker and the return type
    std::string FnDeclaration;  // the name and the parameter list
};

// type: the return type of a method or event, the property's type for a
// property; paramLines: each a type, a blank and a name.
NewMemberDeclaration MakeNewMemberDeclaration(NewMemberKind kind, const std::string& name, const std::string& type,
                                              const std::vector<std::string>& paramLines);

// The bodies of a property's get and put: with the member variable, or with
// a comment where the programmer's code goes.
std::string MakePropertyGetBody(const std::string& name, const std::string& type, bool withVariable);
std::string MakePropertyPutBody(const std::string& name, const std::string& type, bool withVariable);

// A property's member variable: "m_" + name, of type VelkString for BSTR,
// VelkVariant for VARIANT, else the property's type. An interface pointer
// is declared with a null initializer, so that the get hands out no
// pointer before the first put.
struct NewMemberVariable {
    std::string VarType;
    std::string varName;  // what follows the type in the declaration
};
NewMemberVariable MakePropertyVariable(const std::string& name, const std::string& type);

// An event's body around its firing text (clsOLEMEthod::MakeEventImplementation).
std::string MakeEventBody(const std::string& eventImplementation);

} // namespace cbuilder::comexport
