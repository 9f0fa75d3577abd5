// The C++ statement of a property connection, written against the class
// library: the destination's setter called with the source's value (or the
// connection's function of it), or a shape record's field assigned.
#pragma once

#include "oneConnection_.h"

#include <string>
#include <vector>

namespace velkast::codegen {

// How one side of a connection is read and written.
struct SideExpressions {
    // A statement that must run before the value can be read (a getter
    // that fills a string); empty for none.
    std::string readSetup;
    std::string read;
    std::string write;
    // A shape's record field rather than a control's member calls.
    bool isField = false;
};

// tempName names the string that a getter filling a reference fills.
SideExpressions MakeSrcDestProps(const std::string& name, const std::string& property, const std::string& className,
                                 const std::string& tempName);
std::string MakeOneSourceLine(const oneConnection_& connection);
// Every connection's line followed by CR LF.
std::string MakeSourceCode(const std::vector<oneConnection_>& connections);

} // namespace velkast::codegen
