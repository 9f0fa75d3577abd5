// Reading a form's design from the surface.
#include "FormDesignReader.h"

#include "clsEnumeratorObject.h"

#include "Application.h"
#include "Bstr.h"
#include "LateBound.h"

#include <utility>

namespace cbuilder::codegen {

using velkast::codegen::DesignedControl;
using velkast::codegen::FormDesign;
using velkast::codegen::HandledEvent;
using win::AnsiArgument;
using win::AnsiOf;
using win::CallMember;
using win::DispatchDriver;
using win::Variant;

namespace {

// A value the control itself gives (a polygon's points); none when the
// property set reports failure.
std::optional<std::string> ValueFromControl(DispatchDriver& properties, const char* name)
{
    Variant value;
    const Variant arguments[] = {AnsiArgument(name), Variant::ReferenceTo(value)};
    Variant answer;
    if (FAILED(properties.Invoke(L"GetValueFromControl", DISPATCH_METHOD, arguments, &answer))
        || !win::BooleanOf(answer))
        return std::nullopt;
    return AnsiOf(value);
}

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
        DispatchDriver form = win::ObjectOf(win::GetMember(surface_, L"Properties"));
        design.formName = AnsiOf(CallMember(form, L"GetName"));
        design.frame = {Value(form, "Caption"),   Value(form, "ScrollBars"),    Value(form, "MinButton"),
                        Value(form, "MaxButton"), Value(form, "ControlButton"), Value(form, "BorderStyle")};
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
    // is taken once: each set the surface hands out loads its type
    // information on its first call, which costs more than the rest of the
    // reading.
    DesignedControl ReadControl(long index, const std::string& name, const std::string& classString)
    {
        DesignedControl control;
        control.name = name;
        control.classString = classString;
        DispatchDriver properties = Item(Variant(index));
        if (!properties.Object())
            return control;
        if (control.classString.starts_with("Shape!"))
            ReadShape(properties, control);
        else
            control.controlClass = Value(properties, "(ControlClass)");
        control.events = ReadHandledEvents(properties);
        return control;
    }

private:
    DispatchDriver Item(const Variant& key) { return win::ObjectOf(CallMember(controls_, L"Item", {key})); }

    std::string Value(DispatchDriver& properties, const char* name)
    {
        return AnsiOf(CallMember(properties, L"GetPropertyValue", {AnsiArgument(name)}));
    }

    void ReadShape(DispatchDriver& properties, DesignedControl& shape)
    {
        shape.shape = {Value(properties, "(Left)"),      Value(properties, "(Top)"),
                       Value(properties, "(Width)"),     Value(properties, "(Height)"),
                       Value(properties, "BorderColor"), Value(properties, "FillColor"),
                       Value(properties, "BorderWidth"), Value(properties, "LineStyle"),
                       std::nullopt};
        if (shape.classString == "Shape!Poly")
            shape.shape.nodes = ValueFromControl(properties, "Nodes");
    }

    std::vector<HandledEvent> ReadHandledEvents(DispatchDriver& properties)
    {
        const long count = win::NumberOf(CallMember(properties, L"CountNonEmptyEvents"));
        std::vector<HandledEvent> events;
        if (count <= 0)
            return events;
        auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
        enumerator->Entries().StartPropertyEnumeration(static_cast<short>(count));
        CallMember(properties, L"EnumNonEmptyEvents", {Variant(static_cast<IDispatch*>(enumerator.Get()))});
        for (const velkast::codegen::EnumeratedEntry& entry : Enumerated(enumerator->Entries()))
            events.push_back({velkast::com::AnsiFromWide(entry.Name), velkast::com::AnsiFromWide(entry.Value),
                              entry.Dispid});
        return events;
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
