// What the class library lets generated code do with a property of a
// designed control or shape: the member of the library class that reads or
// writes it, and whether the value is a text or a number. The property
// wizard offers only these properties, so that every statement it writes
// compiles against the library:
// - labels read their caption as a returned text; text boxes and combo
//   boxes fill a VelkString with their text, as buttons and frames do with
//   their caption (the window text);
// - check boxes and option buttons keep "Value" as GetCheck/SetCheck;
// - scroll bars keep "Value" as GetValue/SetValue;
// - shapes are records of the window's shape list, read through
//   m_shapes.GetShape; their fields are named apart from the designer's
//   properties, and the list hands them out read-only;
// - other controls (list boxes, pictures, ActiveX controls reached only
//   through dispatch ids) offer none.
#pragma once

#include <span>
#include <string_view>

namespace velkast::codegen {

enum class ValueKind { text, number };

enum class ReadForm {
    returned,         // n.GetX() gives the value
    filledReference,  // n.GetX(VelkString&) fills a string
    field,            // a field of the shape record
};

struct LibraryProperty {
    const char* property;  // the designer's property name
    const char* member;    // after "Get"/"Set", or the shape record's field
    ValueKind kind;
    ReadForm read;
    bool writable;
};

// The properties a design of that class text offers; empty for a class the
// library has no members for.
std::span<const LibraryProperty> LibraryPropertiesOf(std::string_view className);
// That property of the class, or null.
const LibraryProperty* FindLibraryProperty(std::string_view className, std::string_view property);
// The shape tags of the designer ("Shape!Rect", ...).
bool IsShapeClass(std::string_view className);

} // namespace velkast::codegen
