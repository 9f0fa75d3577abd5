// Reading a form's design from the surface.
#include "FormDesignReader.h"

#include "clsEnumeratorObject.h"

#include "Application.h"
#include "Bstr.h"
#include "LateBound.h"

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

std::string Value(DispatchDriver& properties, const char* name)
{
    return AnsiOf(CallMember(properties, L"GetPropertyValue", {AnsiArgument(name)}));
}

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

void ReadShape(DispatchDriver& properties, DesignedControl& shape)
{
    shape.shape = {Value(properties, "(Left)"), Value(properties, "(Top)"), Value(properties, "(Width)"),
                   Value(properties, "(Height)"), Value(properties, "BorderColor"), Value(properties, "FillColor"),
                   Value(properties, "BorderWidth"), Value(properties, "LineStyle"), std::nullopt};
    if (shape.classString == "Shape!Poly")
        shape.shape.nodes = ValueFromControl(properties, "Nodes");
}

std::vector<HandledEvent> ReadHandledEvents(DispatchDriver& properties)
{
    const long count = win::NumberOf(CallMember(properties, L"CountNonEmptyEvents"));
    auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
    velkast::codegen::clsEnumerator& entries = enumerator->Entries();
    entries.StartPropertyEnumeration(static_cast<short>(count));
    CallMember(properties, L"EnumNonEmptyEvents", {Variant(static_cast<IDispatch*>(enumerator.Get()))});
    std::vector<HandledEvent> events;
    for (long index = 1; index < entries.GetCount(); ++index)
        events.push_back({velkast::com::AnsiFromWide(entries.GetName(index)),
                          velkast::com::AnsiFromWide(entries.GetValue(index)), entries.GetDispid(index)});
    return events;
}

// The control's "(ControlClass)", through its property set found by name;
// "" when it has none.
std::string ControlClass(DispatchDriver& controls, const std::string& name)
{
    DispatchDriver byName = win::ObjectOf(CallMember(controls, L"Item", {AnsiArgument(name)}));
    if (!byName.Object())
        return {};
    return Value(byName, "(ControlClass)");
}

DesignedControl ReadControl(DispatchDriver& controls, long index, std::string name, std::string classString)
{
    DesignedControl control;
    control.name = std::move(name);
    control.classString = std::move(classString);
    DispatchDriver properties = win::ObjectOf(CallMember(controls, L"Item", {Variant(index)}));
    if (control.classString.starts_with("Shape!"))
        ReadShape(properties, control);
    else
        control.controlClass = ControlClass(controls, control.name);
    control.events = ReadHandledEvents(properties);
    return control;
}

void ReadFrame(DispatchDriver& form, FormDesign& design)
{
    design.formName = AnsiOf(CallMember(form, L"GetName"));
    design.frame = {Value(form, "Caption"),   Value(form, "ScrollBars"),    Value(form, "MinButton"),
                    Value(form, "MaxButton"), Value(form, "ControlButton"), Value(form, "BorderStyle")};
}

} // namespace

FormDesign ReadFormDesign(IDispatch* surface, const std::string& className)
{
    DispatchDriver surfaceDriver(surface);
    DispatchDriver controls = win::ObjectOf(win::GetMember(surfaceDriver, L"Controls"));
    DispatchDriver form = win::ObjectOf(win::GetMember(surfaceDriver, L"Properties"));
    FormDesign design;
    design.className = className;
    ReadFrame(form, design);

    const long count = win::NumberOf(CallMember(controls, L"Count"));
    auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
    velkast::codegen::clsEnumerator& entries = enumerator->Entries();
    entries.StartPropertyEnumeration(static_cast<short>(count));
    CallMember(controls, L"EnumControls", {Variant(static_cast<IDispatch*>(enumerator.Get()))});
    for (long index = 1; index < entries.GetCount(); ++index) {
        design.controls.push_back(ReadControl(controls, index - 1, velkast::com::AnsiFromWide(entries.GetName(index)),
                                              velkast::com::AnsiFromWide(entries.GetValue(index))));
        velkast::forms::DoEvents();
    }
    return design;
}

} // namespace cbuilder::codegen
