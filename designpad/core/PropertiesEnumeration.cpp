// Property set: display texts and the enumerations offered to the caller's
// callbacks.
#include "Properties.h"

#include "ValueText.h"

namespace designpad {

namespace {

// EnumProperties offers this much of a long string property.
constexpr std::size_t kEnumTextLimit = 2047;

} // namespace

// Code() masks off the hidden flag and the pointer depth, so a hidden boolean is still shown as a
// boolean. Only enumerations ask the object for their text.
std::string Properties::DisplayText(const PropertyEntry& entry) const
{
    switch (entry.Code()) {
    case kTypeBoolean:
        return BooleanText(entry.valueText);
    case kTypeColour:
        return ColourText(LeadingNumber(entry.valueText));
    case kTypeEnumeration:
        return object_.EnumerationDisplayText(entry.getDispid, entry.valueText);
    default:
        return entry.valueText;
    }
}

std::string Properties::EnumText(const PropertyEntry& entry)
{
    // Stored texts are cut to 63 characters, so one of that length may be incomplete and is read
    // again from the object. A string of 3000 characters is stored as 63 and offered as 2047; if
    // the read fails, the result is empty, not the cut text.
    if (entry.typeWord != kTypeString || entry.valueText.size() < PropertyEntry::kTextLimit)
        return DisplayText(entry);
    Value value;
    if (object_.GetPropertyValue(entry.getDispid, value) != Result::ok)
        return std::string();
    std::optional<std::string> text = value.ToText();
    return text ? text->substr(0, kEnumTextLimit) : std::string();
}

void Properties::EnumProperties(const EnumPropertiesCallback& callback)
{
    for (int i = 0; i < properties_.Count(); ++i) {
        // The entry is copied and the count checked on each turn, because the callback may change
        // the table.
        const PropertyEntry entry = properties_[i];
        if (!entry.IsHidden() && !callback(entry.name, EnumText(entry)))
            return;
    }
}

void Properties::EnumEvents(const EnumEventsCallback& callback) const
{
    // The callback must not add or remove events: the loop holds iterators into the table.
    for (const PropertyEntry& entry : events_)
        if (!entry.IsHidden() && !callback(entry.name, entry.valueText, entry.getDispid))
            return;
}

void Properties::EnumNonEmptyEvents(const EnumEventsCallback& callback) const
{
    for (const PropertyEntry& entry : events_)
        if (!entry.IsHidden() && !entry.valueText.empty() && !callback(entry.name, entry.valueText, entry.getDispid))
            return;
}

void Properties::EnumValuesForProperty(std::string_view name, const ValueTextCallback& offer)
{
    const int index = properties_.Find(name);
    if (index < 0)
        return;
    if (properties_[index].Code() == kTypeBoolean) {
        // Either text can be passed back to SetPropertyValue, which looks only at whether it
        // starts with "0". A false answer to the first withholds the second.
        if (offer("0 - False"))
            offer("-1 - True");
        return;
    }
    object_.EnumValues(properties_[index].getDispid, offer);
}

void Properties::GetEventDefinition(std::string_view eventName, const EventParamCallback& callback)
{
    const int index = events_.Find(eventName);
    if (index < 0 || object_.IsForm())
        return;
    object_.EnumEventParameters(events_[index].getDispid, callback);
}

} // namespace designpad
