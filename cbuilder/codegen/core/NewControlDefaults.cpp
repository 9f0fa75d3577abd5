// Defaults of a newly placed control.
#include "NewControlDefaults.h"

#include "AnsiText.h"

namespace cbuilder::codegen {

namespace {

// Gives a new control the designer properties and events that suit its class and status bits, then
// reports whether to offer a wrapper class. Shapes get none of them; other controls get a common
// set, and those that can take the focus get tab and focus entries as well. The wrapper answer
// rests on the class name and the option, not on the status bits.
bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// Forms and the built-in controls and shapes have their own classes in the
// class library; only ActiveX controls need a wrapper.
bool IsActiveXClass(const std::string& upperClass)
{
    return upperClass != "FORM" && upperClass != "MDIWINDOW" && upperClass != "MDIFRAME" &&
           !StartsWith(upperClass, "CONTROL!") && !StartsWith(upperClass, "SHAPE!");
}

} // namespace

bool AddNewControlDefaults(DesignerProperties& control, std::uint32_t status, bool autoWrapper)
{
    // Upper case makes the class tests independent of how the class string is written.
    const std::string upperClass = UpperCase(control.GetClass());
    const bool shape = StartsWith(upperClass, "SHAPE!");
    const bool invisible = (status & OLEMISC_INVISIBLEATRUNTIME) != 0;
    const bool labelLike = (status & OLEMISC_ACTSLIKELABEL) != 0;
    const bool buttonLike = (status & OLEMISC_ACTSLIKEBUTTON) != 0;
    // A control that is both label-like and button-like counts as a label, so it gets no "Default"
    // or "Cancel".
    const bool takesFocus = !shape && !invisible && !labelLike;

    bool propertiesAdded = false;
    auto addProperty = [&](const char* name, const char* value) {
        control.AddUserProperty(name, value);
        propertiesAdded = true;
    };
    if (!shape && !invisible)
        addProperty("Visible", "-1 - True");
    if (!shape) {
        addProperty("Tag", "");
        addProperty("(ControlClass)", "<default>");
    }
    // A label-like control has a place in the tab order but no "TabStop". It never takes the focus
    // here, so "TabIndex" is not added twice.
    if (labelLike && !shape && !invisible)
        addProperty("TabIndex", "0");
    if (takesFocus) {
        addProperty("TabStop", "-1 - True");
        addProperty("TabIndex", "0");
        if (buttonLike) {
            addProperty("Default", "0 - False");
            addProperty("Cancel", "0 - False");
        }
    }
    if (!shape) {
        if (takesFocus) {
            control.AddUserEvent("GotFocus", "");
            control.AddUserEvent("LostFocus", "");
        }
        // Unlike the focus events, this one also goes to controls invisible at run time.
        control.AddUserEvent("MouseOut", "");
    }
    // Sorting waits until the last addition, and a shape, which gained nothing, is left unsorted.
    if (propertiesAdded)
        control.SortProperties();
    if (!shape)
        control.SortEvents();
    return IsActiveXClass(upperClass) && autoWrapper;
}

} // namespace cbuilder::codegen
