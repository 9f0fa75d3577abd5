// Look-ups in an ActiveX control's type information for its property set:
// the constants of an enumeration type (value texts and value lists) and
// the help file and context of the control or one of its members.
#pragma once

#include "ComPtr.h"

#include <oaidl.h>

#include <string>
#include <string_view>
#include <vector>

namespace designpad::win {

// The type library the control's class information comes from; none when
// the control gives no class information.
velkast::com::ComPtr<ITypeLib> ControlTypeLibrary(IUnknown* control);

struct EnumerationConstant {
    std::string value; // the constant's value as a string
    std::string name;
};

// The constants of the type that reference names in dispatchInfo's
// library, in order; none when that type is not an enumeration.
std::vector<EnumerationConstant> EnumerationConstants(ITypeInfo* dispatchInfo, HREFTYPE reference);

// "<help file>..<help context>" of the control's class (an empty name) or of
// the first member of that name in its type library; "<unknown>" when the
// control leads to no type library.
std::string ControlHelpText(IUnknown* control, const CLSID& clsid, std::string_view name);

} // namespace designpad::win
