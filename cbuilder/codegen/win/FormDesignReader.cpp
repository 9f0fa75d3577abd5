// Reading a form's design from the surface.
#include "FormDesignReader.h"

#include "DesignedObject.h"
#include "SurfaceEnumeration.h"

#include "Application.h"
#include "Bstr.h"
#include "LateBound.h"

#include <utility>

namespace cbuilder::codegen {

using velkast::codegen::DesignedControl;
using velkast::codegen::FormDesign;
using win::CallMember;
using win::DispatchDriver;
using win::Variant;

namespace {

// One reading of a form's design from its surface.
class SurfaceReader {
public:
    explicit SurfaceReader(IDispatch* surface) : surface_(surface)
    {
        // The collection is fetched once and then serves the count, the enumeration and each Item
        // call of this reading.
        controls_ = win::ObjectOf(win::GetMember(surface_, L"Controls"));
    }

    void ReadFrame(FormDesign& design)
    {
        DesignedObject form(win::ObjectOf(win::GetMember(surface_, L"Properties")));
        design.formName = form.GetName();
        // The values stay the texts the surface gives; nothing is converted here. Their order must
        // match the order of the members of frame.
        design.frame = {form.GetPropertyValue("Caption"),   form.GetPropertyValue("ScrollBars"),
                        form.GetPropertyValue("MinButton"), form.GetPropertyValue("MaxButton"),
                        form.GetPropertyValue("ControlButton"), form.GetPropertyValue("BorderStyle")};
    }

    // The names (Name) and class strings (Value) of the controls in the
    // collection's order.
    std::vector<designpad::EnumeratedEntry> ControlEntries()
    {
        // Count is called first, as its result sizes the collector. A control's place in the
        // returned list is also the position ReadControl is given for it.
        return EnumeratedBy(controls_, L"EnumControls", win::NumberOf(CallMember(controls_, L"Count")));
    }

    // The control at a position from 0 of the collection. Its property set
    // is taken once: each Item call makes a new one.
    DesignedControl ReadControl(long index, const std::string& name, const std::string& classString)
    {
        DesignedControl control;
        // Name and class string come from the enumeration and are set before the property set is
        // asked for. A control without a property set is therefore still returned, with these two
        // filled in and no events.
        control.name = name;
        control.classString = classString;
        DesignedObject properties = Item(Variant(index));
        if (properties.IsNothing())
            return control;
        // Shapes are told apart by the prefix of their class string. They get the shape record and
        // leave controlClass unset, while other controls get controlClass and leave the shape
        // record alone.
        if (control.classString.starts_with("Shape!"))
            ReadShape(properties, control);
        else
            control.controlClass = properties.GetPropertyValue("(ControlClass)");
        control.events = properties.HandledEvents();
        return control;
    }

private:
    DesignedObject Item(const Variant& key)
    {
        return DesignedObject(win::ObjectOf(CallMember(controls_, L"Item", {key})));
    }

    static void ReadShape(DesignedObject& properties, DesignedControl& shape)
    {
        // The texts fill the record by position, so their order must follow its members. The last
        // one, the nodes, starts out as none.
        shape.shape = {properties.GetPropertyValue("(Left)"),      properties.GetPropertyValue("(Top)"),
                       properties.GetPropertyValue("(Width)"),     properties.GetPropertyValue("(Height)"),
                       properties.GetPropertyValue("BorderColor"), properties.GetPropertyValue("FillColor"),
                       properties.GetPropertyValue("BorderWidth"), properties.GetPropertyValue("LineStyle"),
                       std::nullopt};
        // Only a polygon has its points read, and they come from the control itself rather than
        // from a property value. If the control gives none, nodes stays without a value.
        if (shape.classString == "Shape!Poly")
            shape.shape.nodes = properties.GetValueFromControl("Nodes");
    }

    DispatchDriver surface_;
    DispatchDriver controls_;
};

} // namespace

FormDesign ReadFormDesign(IDispatch* surface, const std::string& className)
{
    SurfaceReader reader(surface);
    FormDesign design;
    design.className = className;
    reader.ReadFrame(design);
    long index = 0;
    // The index runs beside the enumeration and links each entry to its Item position: the third
    // entry is read with index 2. It advances for a control without a property set too, so later
    // controls keep their right positions.
    for (const designpad::EnumeratedEntry& entry : reader.ControlEntries()) {
        design.controls.push_back(reader.ReadControl(index++, velkast::com::AnsiFromWide(entry.Name),
                                                     velkast::com::AnsiFromWide(entry.Value)));
        // Pending messages are handled here, so other code may run between two controls. The list
        // of names and classes was completed before the loop, but each property set is fetched
        // only when its turn comes.
        velkast::forms::DoEvents();
    }
    return design;
}

} // namespace cbuilder::codegen
