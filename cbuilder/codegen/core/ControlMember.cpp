// How a control becomes a member.
#include "ControlMember.h"

namespace velkast::codegen {

namespace {

// Tries the rules from the most specific to the most general and returns at the first that fits,
// so the project is searched for a wrapper only when the control has no class of its own and no
// "Control!" prefix.
constexpr std::string_view kBuiltIn = "Control!";

} // namespace

std::optional<ControlMember> ChooseControlMember(const DesignedControl& control, const WrapperLookup& wrappers)
{
    const std::string& classString = control.classString;
    const bool builtIn = classString.starts_with(kBuiltIn);
    if (!control.controlClass.empty() && control.controlClass != "<default>")
        return ControlMember{control.controlClass, builtIn ? classString.substr(kBuiltIn.size()) : classString};
    if (builtIn) {
        const std::string kind = classString.substr(kBuiltIn.size());
        if (kind.empty())
            return std::nullopt;
        // "Control!Edit" gives the class VelkEdit and the tag Edit.
        return ControlMember{"Velk" + kind, kind};
    }
    if (std::optional<std::string> wrapper = wrappers(classString))
        return ControlMember{*wrapper, "", true};
    return ControlMember{"VelkControl", classString};
}

} // namespace velkast::codegen
