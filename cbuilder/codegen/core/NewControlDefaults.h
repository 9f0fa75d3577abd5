// The designer-only properties and events a control gets when it is placed on
// a form, chosen by its kind (shape, invisible at run time, label-like,
// button-like), and whether the builder offers a wrapper class for it.
#pragma once

#include "DesignerObjects.h"

#include <cstdint>

namespace cbuilder::codegen {

// OLEMISC status bits the IDE passes with a new control.
enum NewControlStatus : std::uint32_t {
    OLEMISC_INVISIBLEATRUNTIME = 0x400,
    OLEMISC_ACTSLIKEBUTTON = 0x1000,
    OLEMISC_ACTSLIKELABEL = 0x2000,
};

// Adds the properties and events to the new control's property set and
// sorts them. True when the control is an ActiveX control for which a
// wrapper class is to be offered (autoWrapper: the builder's AutoAX option).
bool AddNewControlDefaults(DesignerProperties& control, std::uint32_t status, bool autoWrapper);

} // namespace cbuilder::codegen
