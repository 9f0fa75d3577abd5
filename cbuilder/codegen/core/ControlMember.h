// How a control of a form becomes a member of the form's class: the
// member's class and how AddControl creates it, by the first rule that
// applies: a "(ControlClass)" of its own, a built-in "Control!" kind, or an
// ActiveX control (through its wrapper class in the project when there is one).
#pragma once

#include "FormDesign.h"

#include <functional>
#include <optional>
#include <string>

namespace velkast::codegen {

// The project's wrapper class of an ActiveX class string, if any.
using WrapperLookup = std::function<std::optional<std::string>(const std::string& classString)>;

struct ControlMember {
    std::string memberClass;
    // What AddControl is given to create the control; "" for a wrapper
    // class, which gives its own class id.
    std::string creationTag;
    bool throughWrapper = false;
};

// None for a control that is written nowhere ("Control!" with no kind).
std::optional<ControlMember> ChooseControlMember(const DesignedControl& control, const WrapperLookup& wrappers);

} // namespace velkast::codegen
