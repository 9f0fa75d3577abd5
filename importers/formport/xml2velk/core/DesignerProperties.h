// The designer-only properties of a converted control: the user properties
// the builder gives a control placed in the designer (Visible, Tag,
// (ControlClass), TabStop, TabIndex, Default, Cancel), chosen by the same
// rules from the control's OLE status, with the values of the Visual Basic
// form where it has them.
#pragma once

#include "Properties.h"
#include "VbPropertyList.h"

#include <cstdint>

namespace xml2velk {

// The status bits that decide which properties a control gets.
constexpr std::int32_t kInvisibleAtRuntime = 0x400;
constexpr std::int32_t kActsLikeButton = 0x1000;
constexpr std::int32_t kActsLikeLabel = 0x2000;

// Adds them to the control's property set and sorts its properties.
void AddDesignerProperties(designpad::Properties& set, std::int32_t miscStatus, VbPropertyList& vb);

} // namespace xml2velk
