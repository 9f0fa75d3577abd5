// Reading a form's design from the surface.
#include "FormDesignReader.h"

#include "DesignedObject.h"
#include "clsEnumeratorObject.h"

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

// The entries of an enumeration as the design surface filled them.
std::vector<velkast::codegen::EnumeratedEntry> Enumerated(const velkast::codegen::clsEnumerator& entries)
{
    std::vector<velkast::codegen::EnumeratedEntry> found;
    for (long index = 1; index < entries.GetCount(); ++index)
        found.push_back({entries.GetName(index), entries.GetValue(index), entries.GetDispid(index)});
    return found;
}

// One reading of a form's design from its surface.
class SurfaceReader {
public:
    explicit SurfaceReader(IDispatch* surface) : surface_(surface)
    {
        controls_ = win::ObjectOf(win::GetMember(surface_, L"Controls"));
    }

    void ReadFrame(FormDesign& design)
    {
        DesignedObject form(win::ObjectOf(win::GetMember(surface_, L"Properties")));
        design.formName = form.GetName();
        design.frame = {form.GetPropertyValue("Caption"),   form.GetPropertyValue("ScrollBars"),
                        form.GetPropertyValue("MinButton"), form.GetPropertyValue("MaxButton"),
                        form.GetPropertyValue("ControlButton"), form.GetPropertyValue("BorderStyle")};
    }

    // The names (Name) and class strings (Value) of the controls in the
    // collection's order.
    std::vector<velkast::codegen::EnumeratedEntry> ControlEntries()
    {
        const long count = win::NumberOf(CallMember(controls_, L"Count"));
        auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
        enumerator->Entries().StartPropertyEnumeration(static_cast<short>(count));
        CallMember(controls_, L"EnumControls", {Variant(static_cast<IDispatch*>(enumerator.Get()))});
        return Enumerated(enumerator->Entries());
    }

    // The control at a position from 0 of the collection. Its property set
    // is taken once: each Item call makes a new one.
    DesignedControl ReadControl(long index, const std::string& name, const std::string& classString)
    {
        DesignedControl control;
        control.name = name;
        control.classString = classString;
        DesignedObject properties = Item(Variant(index));
        if (properties.IsNothing())
            return control;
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
        shape.shape = {properties.GetPropertyValue("(Left)"),      properties.GetPropertyValue("(Top)"),
                       properties.GetPropertyValue("(Width)"),     properties.GetPropertyValue("(Height)"),
                       properties.GetPropertyValue("BorderColor"), properties.GetPropertyValue("FillColor"),
                       properties.GetPropertyValue("BorderWidth"), properties.GetPropertyValue("LineStyle"),
                       std::nullopt};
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
    for (const velkast::codegen::EnumeratedEntry& entry : reader.ControlEntries()) {
        design.controls.push_back(reader.ReadControl(index++, velkast::com::AnsiFromWide(entry.Name),
                                                     velkast::com::AnsiFromWide(entry.Value)));
        velkast::forms::DoEvents();
    }
    return design;
}

} // namespace cbuilder::codegen
