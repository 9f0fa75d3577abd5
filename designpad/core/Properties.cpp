// Property set: building, reading the value texts from the object, and the
// plain queries and user entries of the tables.
#include "Properties.h"

#include "PropertyListing.h"
#include "Surface.h"
#include "ValueText.h"

#include <algorithm>
#include <cstdint>

namespace designpad {

bool Properties::Build(std::string_view className, std::int32_t miscStatus)
{
    properties_.Clear();
    events_.Clear();
    AppendPseudoProperties(properties_);
    // The object fills both tables by calling back into AddEntry and AddEvent. After a negative
    // answer they are emptied again, so a half-built set is never left behind.
    if (object_.ReadControlProps(*this) < 0) {
        properties_.Clear();
        events_.Clear();
        return false;
    }
    properties_.Prune();
    FinishBuilding(className, miscStatus);
    return true;
}

void Properties::BuildFromListing(const PropertyListing& listing, std::string_view className, std::int32_t miscStatus)
{
    // The tables are copied ready-made, so the object is not asked for its entries and Prune is
    // not run here; the values are still read from this object in FinishBuilding.
    properties_ = listing.properties;
    events_ = listing.events;
    FinishBuilding(className, miscStatus);
}

void Properties::FinishBuilding(std::string_view className, std::int32_t miscStatus)
{
    // The class text can be set first because ReadValue leaves the class entry alone, so Refresh
    // does not overwrite it.
    SetClassText(className);
    Refresh();
    surface_.FireNewPropertySetCreated(miscStatus, *this);
    // Sorting comes after the event, so entries a listener adds to the set fall into order too.
    properties_.Sort();
    events_.Sort();
}

void Properties::AddEntry(std::string_view name, std::int32_t dispid, std::uint32_t code)
{
    AddListedProperty(properties_, name, dispid, code);
}

bool Properties::AddEvent(std::string_view name, std::int32_t dispid)
{
    return AddListedEvent(events_, name, dispid);
}

void Properties::CopyFrom(const Properties& other)
{
    // User properties and user events belong to the other object: a new site
    // that took them would write them as its own.
    properties_.Clear();
    properties_.Reserve(other.properties_.Count());
    for (const PropertyEntry& entry : other.properties_)
        if (entry.Code() != kTypeUserProperty)
            properties_.Append(entry);
    events_.Clear();
    events_.Reserve(other.events_.Count());
    for (const PropertyEntry& entry : other.events_) {
        if (entry.Code() == kTypeUserEvent)
            continue;
        events_.Append(entry);
        // The events are taken over but their texts are not: the copy starts with no event filled
        // in.
        events_[events_.Count() - 1].valueText.clear();
    }
    // The copied property texts still describe the other object. They are read again from this
    // one, and entries it cannot answer are removed.
    Refresh();
}

Result Properties::ReadValue(PropertyEntry& entry)
{
    const std::uint32_t code = entry.Code();
    // The texts of these entries live in the table alone. Answering ok without reading keeps
    // Refresh from removing them.
    if (code == kTypeClass || code == kTypeName || code == kTypeUserProperty)
        return Result::ok;
    // The four position entries come from the object's rectangle and never reach GetPropertyValue.
    if (IsPositionCode(code)) {
        const Rect rect = object_.ObjectRect();
        const std::int32_t number = code == kTypeLeft ? rect.left
            : code == kTypeTop                        ? rect.top
            : code == kTypeWidth                      ? rect.Width()
                                                      : rect.Height();
        entry.SetText(std::to_string(number));
        return Result::ok;
    }
    Value value;
    if (Result result = object_.GetPropertyValue(entry.getDispid, value); result != Result::ok)
        return result;
    // A picture is shown by a text for its type, made from its stream. A value that holds no
    // picture fails, and Refresh then drops the entry.
    if (code == kTypePicture) {
        const Picture* picture = value.AsPicture();
        if (!picture)
            return Result::failed;
        entry.SetText(PictureTypeText(picture->stream));
        return Result::ok;
    }
    // A value with no text form counts as unreadable, with the same effect in Refresh.
    std::optional<std::string> text = value.ToText();
    if (!text)
        return Result::failed;
    entry.SetText(*text);
    return Result::ok;
}

void Properties::Refresh()
{
    // The index moves on only past an entry that is kept. After a removal the next entry sits at
    // the same index and would be skipped otherwise.
    for (int i = 0; i < properties_.Count();) {
        if (ReadValue(properties_[i]) == Result::ok)
            ++i;
        else
            properties_.Remove(i);
    }
    reread_ = true;
}

void Properties::RefreshValue(std::int32_t dispid)
{
    for (int i = 0; i < properties_.Count(); ++i) {
        PropertyEntry& entry = properties_[i];
        // An entry may be read and written under different numbers, so either one matches. Only
        // the first match is read again, and a failed read leaves the entry and its old text in
        // place, unlike in Refresh.
        if (entry.putDispid == dispid || entry.getDispid == dispid) {
            ReadValue(entry);
            break;
        }
    }
    reread_ = true;
}

std::string Properties::TextOf(std::string_view name) const
{
    // A missing property and an empty one both give an empty text; NameText keeps the two apart
    // for the name.
    const int index = properties_.Find(name);
    return index >= 0 ? properties_[index].valueText : std::string();
}

std::optional<std::string> Properties::NameText() const
{
    const int index = properties_.Find("(Name)");
    if (index < 0)
        return std::nullopt;
    return properties_[index].valueText;
}

void Properties::SetClassText(std::string_view className)
{
    const int index = properties_.Find("(Class)");
    if (index >= 0)
        properties_[index].SetText(className);
}

int Properties::CountProperties() const
{
    int count = 0;
    for (const PropertyEntry& entry : properties_)
        count += entry.IsHidden() ? 0 : 1;
    return count;
}

int Properties::CountEvents() const
{
    int count = 0;
    for (const PropertyEntry& entry : events_)
        count += entry.IsHidden() ? 0 : 1;
    return count;
}

int Properties::CountNonEmptyEvents() const
{
    int count = 0;
    for (const PropertyEntry& entry : events_)
        count += !entry.IsHidden() && !entry.valueText.empty() ? 1 : 0;
    return count;
}

std::uint32_t Properties::GetPropertyType(std::string_view name) const
{
    const int index = properties_.Find(name);
    // The mask leaves out the upper half of the word. GetEventType, by contrast, returns the whole
    // word, and 0 for an unknown event.
    return index >= 0 ? properties_[index].typeWord & 0xFFFF : kTypeVoid;
}

std::string Properties::GetEventText(std::string_view name) const
{
    const int index = events_.Find(name);
    return index >= 0 ? events_[index].valueText : std::string();
}

void Properties::SetEventText(std::string_view name, std::string_view text)
{
    const int index = events_.Find(name);
    // An unknown event is ignored and does not mark the form as changed; a known one marks it even
    // when the text is the same as before.
    if (index < 0)
        return;
    events_[index].SetText(text);
    surface_.SetDirty(true);
}

bool Properties::AddUserEntry(EntryTable& table, std::uint32_t code, std::string_view name, std::string_view value)
{
    // The name is cut for the lookup so that an overlong one finds the entry kept under its
    // shortened form.
    const int index = table.Find(name.substr(0, PropertyEntry::kNameLimit));
    if (index < 0)
        return table.Append({std::string(name), std::string(value), code, 0, 0, 0});
    // True means that an entry was added, so giving an existing one a new text still answers
    // false. An entry of another type is left alone: a user property cannot overwrite one of the
    // object's own. The whole word is compared, so a hidden user entry does not match either.
    if (table[index].typeWord == code)
        table[index].SetText(value);
    return false;
}

bool Properties::AddUserProperty(std::string_view name, std::string_view value)
{
    return AddUserEntry(properties_, kTypeUserProperty, name, value);
}

bool Properties::AddUserEvent(std::string_view name, std::string_view value)
{
    return AddUserEntry(events_, kTypeUserEvent, name, value);
}

std::uint32_t Properties::GetEventType(std::string_view name) const
{
    const int index = events_.Find(name);
    return index >= 0 ? events_[index].typeWord : 0;
}

bool Properties::GetPropertyVisible(std::string_view name) const
{
    const int index = properties_.Find(name);
    // An unknown name counts as not visible.
    return index >= 0 && !properties_[index].IsHidden();
}

void Properties::PutPropertyVisible(std::string_view name, bool value)
{
    const int index = properties_.Find(name);
    if (index < 0)
        return;
    if (value)
        properties_[index].typeWord |= kHiddenFlag;
    else
        properties_[index].typeWord &= ~kHiddenFlag;
}

void Properties::RefreshPositionTexts()
{
    // The rectangle is fetched once for all four texts. No other entry is read or removed, which
    // makes this lighter than Refresh after a move.
    const Rect rect = object_.ObjectRect();
    for (int i = 0; i < properties_.Count(); ++i) {
        PropertyEntry& entry = properties_[i];
        if (entry.Code() == kTypeLeft)
            entry.SetText(std::to_string(rect.left));
        else if (entry.Code() == kTypeTop)
            entry.SetText(std::to_string(rect.top));
        else if (entry.Code() == kTypeWidth)
            entry.SetText(std::to_string(rect.Width()));
        else if (entry.Code() == kTypeHeight)
            entry.SetText(std::to_string(rect.Height()));
    }
}

Rect Properties::GetPositionRect() const
{
    // The sums are made in 64 bits: a left of 2147483000 and a width of 1000 give 2147484000,
    // above the 32-bit limit of 2147483647, and ClampToLong brings the edge back into range.
    const std::int64_t left = LeadingNumber(TextOf("(Left)"));
    const std::int64_t top = LeadingNumber(TextOf("(Top)"));
    const std::int64_t right = left + LeadingNumber(TextOf("(Width)"));
    const std::int64_t bottom = top + LeadingNumber(TextOf("(Height)"));
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), ClampToLong(right), ClampToLong(bottom)};
}

void Properties::ApplyPositionTexts()
{
    // The way back from RefreshPositionTexts: the texts are the source here, and width and height
    // become right and bottom edges before the object is moved.
    object_.MoveTo(GetPositionRect());
}

} // namespace designpad
