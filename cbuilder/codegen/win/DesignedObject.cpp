// Late-bound calls on a designed object's property set.
#include "DesignedObject.h"

#include "SurfaceEnumeration.h"
#include "clsEnumeratorObject.h"

#include "Bstr.h"

#include <algorithm>
#include <cstdlib>

namespace cbuilder::codegen {

using designpad::clsEnumerator;
using velkast::com::AnsiFromWide;
using win::AnsiArgument;
using win::AnsiOf;
using win::CallMember;
using win::Variant;

namespace {

// A parameter description is read up to this many parameters.
constexpr long kMostParameters = 1024;

// A number at the start of a value text, as Val reads it; 0 for none.
long LeadingNumber(const std::string& text)
{
    // strtol skips leading blanks and stops at the first character that is not a digit, so "12.5"
    // gives 12 and "abc" gives 0. A number beyond the range of long is clamped to its limit.
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace

DesignedObject DesignedObject::OfSurface(IDispatch* surface)
{
    // The surface is wrapped only for this one lookup. The result holds the object behind its
    // Properties member, not the surface itself.
    win::DispatchDriver control(surface);
    return DesignedObject(win::ObjectOf(win::GetMember(control, L"Properties")));
}

bool DesignedObject::SameAs(const DesignedObject& other) const
{
    // Nothing has no interface to query, so it is settled first: two nothings are the same, and
    // nothing never equals an object.
    if (IsNothing() || other.IsNothing())
        return IsNothing() == other.IsNothing();
    velkast::com::ComPtr<IUnknown> mine;
    velkast::com::ComPtr<IUnknown> theirs;
    // COM promises one fixed pointer per object only for IUnknown. Two IDispatch pointers to the
    // same object may differ, so comparing those directly could miss a match.
    properties_.Object()->QueryInterface(IID_IUnknown, mine.ReceiveVoid());
    other.properties_.Object()->QueryInterface(IID_IUnknown, theirs.ReceiveVoid());
    return mine.Get() == theirs.Get();
}

std::string DesignedObject::GetName()
{
    return AnsiOf(CallMember(properties_, L"GetName"));
}

std::string DesignedObject::GetClass()
{
    return AnsiOf(CallMember(properties_, L"GetClass"));
}

std::string DesignedObject::GetPropertyValue(const std::string& name)
{
    return AnsiOf(CallMember(properties_, L"GetPropertyValue", {AnsiArgument(name)}));
}

void DesignedObject::SetPropertyValue(const std::string& name, const std::string& value, bool setAtTarget)
{
    CallMember(properties_, L"SetPropertyValue", {AnsiArgument(name), AnsiArgument(value), Variant(setAtTarget)});
}

std::optional<std::string> DesignedObject::GetValueFromControl(const std::string& name)
{
    Variant value;
    // The second argument is a reference to value, through which the surface writes its result
    // during the call. So value has to be declared before the arguments and stay alive until it is
    // read below.
    const Variant arguments[] = {AnsiArgument(name), Variant::ReferenceTo(value)};
    Variant answer;
    // Invoke is used directly so that its HRESULT can be tested here. A failed call and an answer
    // of false both end as no value, while success with an empty text still returns a value.
    if (FAILED(properties_.Invoke(L"GetValueFromControl", DISPATCH_METHOD, arguments, &answer))
        || !win::BooleanOf(answer))
        return std::nullopt;
    return AnsiOf(value);
}

void DesignedObject::AddUserProperty(const std::string& name, const std::string& value)
{
    CallMember(properties_, L"AddUserProperty", {AnsiArgument(name), AnsiArgument(value)});
}

void DesignedObject::SortProperties()
{
    CallMember(properties_, L"SortProperties");
}

std::vector<std::string> DesignedObject::PropertyNames()
{
    // The count is asked for first because the collector is sized with it before the surface fills
    // it.
    const long count = win::NumberOf(CallMember(properties_, L"CountProperties"));
    std::vector<std::string> names;
    for (const designpad::EnumeratedEntry& entry : EnumeratedBy(properties_, L"EnumProperties", count))
        names.push_back(AnsiFromWide(entry.Name));
    return names;
}

RECT DesignedObject::Place()
{
    const long left = LeadingNumber(GetPropertyValue("(Left)"));
    const long top = LeadingNumber(GetPropertyValue("(Top)"));
    // RECT wants edges, not sizes: a (Left) of 120 and a (Width) of 300 give a right edge of 420.
    // A value that does not start with a number counts as 0.
    return {left, top, left + LeadingNumber(GetPropertyValue("(Width)")),
            top + LeadingNumber(GetPropertyValue("(Height)"))};
}

bool DesignedObject::Selected()
{
    return win::BooleanOf(win::GetMember(properties_, L"Selected"));
}

void DesignedObject::SetSelected(bool selected)
{
    win::PutMember(properties_, L"Selected", Variant(selected));
}

void DesignedObject::AddUserEvent(const std::string& name, const std::string& handler)
{
    CallMember(properties_, L"AddUserEvent", {AnsiArgument(name), AnsiArgument(handler)});
}

void DesignedObject::SortEvents()
{
    CallMember(properties_, L"SortEvents");
}

std::vector<std::pair<std::string, std::string>> DesignedObject::EventsWithHandlers()
{
    const long count = win::NumberOf(CallMember(properties_, L"CountEvents"));
    std::vector<std::pair<std::string, std::string>> events;
    for (const designpad::EnumeratedEntry& entry : EnumeratedBy(properties_, L"EnumEvents", count))
        events.emplace_back(AnsiFromWide(entry.Name), AnsiFromWide(entry.Value));
    return events;
}

std::vector<velkast::codegen::HandledEvent> DesignedObject::HandledEvents()
{
    const long count = win::NumberOf(CallMember(properties_, L"CountNonEmptyEvents"));
    std::vector<velkast::codegen::HandledEvent> events;
    // With no handled event the surface is not asked to enumerate, and no collector is created.
    if (count <= 0)
        return events;
    for (const designpad::EnumeratedEntry& entry : EnumeratedBy(properties_, L"EnumNonEmptyEvents", count))
        events.push_back({AnsiFromWide(entry.Name), AnsiFromWide(entry.Value), entry.Dispid});
    return events;
}

velkast::codegen::EventParameters DesignedObject::EventParameters(const std::string& eventName)
{
    auto enumerator = designpad::win::clsEnumeratorObject::Create();
    // This reference points into the collector object, so enumerator must stay in scope until the
    // last column is read.
    clsEnumerator& entries = enumerator->Entries();
    // The collector has to be prepared before GetEventDefinition receives it, since its columns
    // are read straight after that call.
    entries.PrepareEnumParams();
    CallMember(properties_, L"GetEventDefinition",
               {AnsiArgument(eventName), Variant(true), Variant(static_cast<IDispatch*>(enumerator.Get()))});
    velkast::codegen::EventParameters parameters;
    const long count = std::min(entries.ParamColumnCount(), kMostParameters);
    // Columns count from 1: a count of 3 reads columns 1, 2 and 3 and leaves index 0 alone. A
    // count of 0 gives an event without parameters.
    for (long column = 1; column <= count; ++column) {
        const designpad::EventParamColumn& rows = entries.EventParams()[static_cast<std::size_t>(column)];
        // Row 1 must hold a number as text, because std::stol throws when it finds no digits or a
        // value too large for long. Rows 0 and 2 are taken over as plain text.
        parameters.push_back({AnsiFromWide(rows[0]), static_cast<std::uint32_t>(std::stol(rows[1])),
                              AnsiFromWide(rows[2])});
    }
    return parameters;
}

long DesignedObject::GetEventType(const std::string& eventName)
{
    return win::NumberOf(CallMember(properties_, L"GetEventType", {AnsiArgument(eventName)}));
}

} // namespace cbuilder::codegen
