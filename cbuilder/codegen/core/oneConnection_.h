// One property connection of the property wizard: a property of a source
// control copied, or passed through a function, into a property of a
// destination control or shape. The fields stand in the order of a line of
// the connection file.
#pragma once

#include <string>

namespace velkast::codegen {

struct oneConnection_ {
    std::string SourceName;
    std::string SourceProperty;
    // The design surface's class text: a ProgID, "Control!Label",
    // "Shape!Rect"; may be empty.
    std::string SourceClass;
    std::string DestName;
    std::string DestProperty;
    std::string DestClass;
    // Empty or "=" for a plain copy; otherwise a template with the tags
    // "<src>", "<srcProp>", "<dest>" and "<destProp>".
    std::string Function;

    bool operator==(const oneConnection_&) const = default;
};

} // namespace velkast::codegen
