// Property set: reading and writing the object's block of the form text.
#include "Properties.h"

#include "QPropertyBag.h"

#include <initializer_list>

namespace designpad {

// Carries one object's block between the property set and the form text. Loading takes pseudo
// entries, user properties and event handlers in turn; saving writes the pseudo lines, the
// object's own state, user properties, events and children, and gives up at the first failure.
// Values and handlers are matched by name against the two entry tables, so the set must be built
// before a load.
bool Properties::LoadFromBag(QPropertyBag& bag)
{
    if (object_.IsForm()) {
        std::string className;
        if (!bag.BeginFormRange(className))
            return false;
        if (!className.empty())
            SetClassText(className);
        object_.ReadAttributes(bag);
        // The attributes just read are the form's values now: the set's
        // texts follow at once, not only at the next UpdateProperties.
        Refresh();
    }
    std::string name, value;
    std::int32_t code = 0;
    while (bag.NextPseudoEntry(name, value, code)) {
        // Position texts are only stored here, since applying each one would move the object up to
        // four times; ApplyPositionTexts moves it once, when all are known.
        const bool positionOnly = code >= kLineWidth && code <= kLineTop;
        SetValueByName(name, value, !positionOnly);
    }
    if (bag.FindUserPropBlock())
        while (bag.NextUserProp(name, value))
            AddUserProperty(name, value);
    if (bag.FindEventsBlock()) {
        while (bag.NextEvent(name, value)) {
            const int index = events_.Find(name);
            // A handler for an event the set does not list is dropped and the load goes on.
            if (index >= 0)
                events_[index].SetText(value);
        }
    }
    ApplyPositionTexts();
    bag.ResetCursor(false);
    return true;
}

bool Properties::WriteUserProperties(QPropertyBag& bag) const
{
    bool any = false;
    for (const PropertyEntry& entry : properties_)
        any = any || entry.Code() == kTypeUserProperty;
    // Without user properties no block is opened, and that counts as success.
    if (!any)
        return true;
    bag.OpenUserPropBlock();
    for (const PropertyEntry& entry : properties_)
        if (entry.Code() == kTypeUserProperty && !bag.WriteValue(entry.name, entry.valueText))
            return false;
    return bag.CloseUserPropBlock();
}

bool Properties::WriteEvents(QPropertyBag& bag) const
{
    bool any = false;
    for (const PropertyEntry& entry : events_)
        any = any || !entry.valueText.empty();
    // In memory mode handlers are left out, yet the save continues.
    if (bag.IsMemoryMode() || !any)
        return true;
    bag.OpenEventsBlock();
    for (const PropertyEntry& entry : events_)
        if (!entry.valueText.empty() && !bag.WriteValue(entry.name, entry.valueText))
            return false;
    return bag.CloseEventsBlock();
}

bool Properties::SaveToBag(QPropertyBag& bag)
{
    const bool isForm = object_.IsForm();
    bag.BeginObject(isForm, ClassText());
    for (const char* name : {"(Name)", "(Top)", "(Left)", "(Height)", "(Width)"}) {
        const int index = properties_.Find(name);
        // All five entries are required: a missing one fails the save.
        if (index < 0 || !bag.WriteValue(name, properties_[index].valueText))
            return false;
    }
    if (!object_.WriteOwnState(bag) || !WriteUserProperties(bag) || !WriteEvents(bag))
        return false;
    if (!object_.WriteChildren(bag))
        return false;
    return bag.EndObject(isForm);
}

} // namespace designpad
