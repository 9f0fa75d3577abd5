/*
 * Gives a converted control the designer's own properties and takes their values out of the Visual
 * Basic list, so that they no longer count as left out. The control's status bits choose the set,
 * and a missing value gets a default. Sorting comes last, once everything has been added.
 */
#include "DesignerProperties.h"

#include <string>

namespace xml2velk {

namespace {

std::string Flag(bool value)
{
    return value ? "-1 - True" : "0 - False";
}

} // namespace

void AddDesignerProperties(designpad::Properties& set, std::int32_t miscStatus, VbPropertyList& vb)
{
    const bool invisible = (miscStatus & kInvisibleAtRuntime) != 0;
    const bool labelLike = (miscStatus & kActsLikeLabel) != 0;
    // For an invisible control VISIBLE, TABSTOP and TABINDEX stay untaken in the list.
    if (!invisible)
        set.AddUserProperty("Visible", Flag(vb.TakeFlag("VISIBLE").value_or(true)));
    set.AddUserProperty("Tag", vb.TakeText("TAG").value_or(std::string()));
    set.AddUserProperty("(ControlClass)", "<default>");
    if (!invisible) {
        const std::string tabIndex = std::to_string(vb.TakeInteger("TABINDEX").value_or(0));
        // The label bit outranks the button bit: a control with both gets TabIndex but no TabStop,
        // Default or Cancel.
        if (labelLike) {
            set.AddUserProperty("TabIndex", tabIndex);
        } else {
            set.AddUserProperty("TabStop", Flag(vb.TakeFlag("TABSTOP").value_or(true)));
            set.AddUserProperty("TabIndex", tabIndex);
            if (miscStatus & kActsLikeButton) {
                set.AddUserProperty("Default", Flag(vb.TakeFlag("DEFAULT").value_or(false)));
                set.AddUserProperty("Cancel", Flag(vb.TakeFlag("CANCEL").value_or(false)));
            }
        }
    }
    set.SortProperties();
}

} // namespace xml2velk
