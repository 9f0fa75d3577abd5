// Late-bound calls on a property set's events.
#include "DesignedEvents.h"

#include "clsEnumeratorObject.h"

#include "Bstr.h"

#include <algorithm>

namespace cbuilder::codegen {

using velkast::com::AnsiFromWide;
using win::AnsiArgument;
using win::AnsiOf;
using win::CallMember;
using win::GetMember;
using win::NumberOf;
using win::Variant;

namespace {

// A parameter description is read up to this many parameters.
constexpr long kMostParameters = 1024;

} // namespace

std::string DesignedEvents::ClassText()
{
    return AnsiOf(CallMember(properties_, L"GetClass"));
}

std::string DesignedEvents::Name()
{
    return AnsiOf(CallMember(properties_, L"GetName"));
}

// The surface doesn't return its events but puts them into an enumerator object passed to it. That
// object is made ready for the count first, then filled by EnumEvents, then read here. entries
// refers into it, so the enumerator must live until the loop is done.
std::vector<std::pair<std::string, std::string>> DesignedEvents::EventsWithHandlers()
{
    const long count = NumberOf(CallMember(properties_, L"CountEvents"));
    auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
    velkast::codegen::clsEnumerator& entries = enumerator->Entries();
    entries.StartPropertyEnumeration(static_cast<short>(count));
    CallMember(properties_, L"EnumEvents", {Variant(static_cast<IDispatch*>(enumerator.Get()))});
    std::vector<std::pair<std::string, std::string>> events;
    // Entries are counted from 1, and GetCount is one past the last index read: with a count of 4
    // the entries 1, 2 and 3 are taken.
    for (long index = 1; index < entries.GetCount(); ++index)
        events.emplace_back(AnsiFromWide(entries.GetName(index)), AnsiFromWide(entries.GetValue(index)));
    return events;
}

// Works like EventsWithHandlers, with an enumerator that the surface fills, but here it collects
// one column for each parameter. PrepareEnumParams has to come before the call that fills it. An
// event without parameters gives an empty list.
velkast::codegen::EventParameters DesignedEvents::Parameters(const std::string& eventName)
{
    auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
    velkast::codegen::clsEnumerator& entries = enumerator->Entries();
    entries.PrepareEnumParams();
    CallMember(properties_, L"GetEventDefinition",
               {AnsiArgument(eventName), Variant(true), Variant(static_cast<IDispatch*>(enumerator.Get()))});
    velkast::codegen::EventParameters parameters;
    // The number of columns is set by what the surface delivered, so it is held to the limit: of
    // 2000 columns the first 1024 would be read.
    const long count = std::min(entries.ParamColumnCount(), kMostParameters);
    for (long column = 1; column <= count; ++column) {
        // Columns are counted from 1, but the rows inside one from 0. The second row has to begin
        // with a number, since std::stol throws on other text.
        const velkast::codegen::EventParamColumn& rows = entries.EventParams()[static_cast<std::size_t>(column)];
        parameters.push_back({AnsiFromWide(rows[0]), static_cast<std::uint32_t>(std::stol(rows[1])),
                              AnsiFromWide(rows[2])});
    }
    return parameters;
}

long DesignedEvents::EventType(const std::string& eventName)
{
    return NumberOf(CallMember(properties_, L"GetEventType", {AnsiArgument(eventName)}));
}

void DesignedEvents::AddUserEvent(const std::string& eventName, const std::string& handlerText)
{
    CallMember(properties_, L"AddUserEvent", {AnsiArgument(eventName), AnsiArgument(handlerText)});
}

void DesignedEvents::SortEvents()
{
    CallMember(properties_, L"SortEvents");
}

// Wraps each control's property set so that its events can be read. Positions are counted from 0
// here, unlike the enumerators' entries, and the result keeps the surface's order. The form's own
// property set is not among them.
std::vector<DesignedEvents> ControlsOfForm(IDispatch* surface)
{
    win::DispatchDriver form(surface);
    win::DispatchDriver controls = win::ObjectOf(GetMember(form, L"Controls"));
    const long count = NumberOf(CallMember(controls, L"Count"));
    std::vector<DesignedEvents> objects;
    for (long index = 0; index < count; ++index)
        objects.emplace_back(win::ObjectOf(CallMember(controls, L"Item", {Variant(index)})));
    return objects;
}

} // namespace cbuilder::codegen
