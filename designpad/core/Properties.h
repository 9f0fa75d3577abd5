// Properties: the property set of the form or of one site. It lists the
// object's properties and events as name-and-text entries, with the
// pseudo-properties "(Name)", "(Class)", "(Left)", "(Top)", "(Width)",
// "(Height)", user properties and user events, and reads and writes the
// object's block of the form text. The COM layer's IProperties wraps it.
#pragma once

#include "LifeToken.h"
#include "PropertyEntry.h"
#include "PropertyObject.h"
#include "Rect.h"
#include "Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace designpad {

class QPropertyBag;
struct PropertyListing;
class Surface;

class Properties {
public:
    Properties(Surface& surface, PropertyObject& object)
        : surface_(surface)
        , object_(object)
    {
    }

    // ---- building ----
    // Pseudo entries, the object's own entries, pruning, value texts, sorting;
    // false (and an empty set) when the object cannot list its entries.
    bool Build(std::string_view className, std::int32_t miscStatus);
    // The same from a listing the object's kind keeps: the set is what Build
    // would make of the entries the object lists.
    void BuildFromListing(const PropertyListing& listing, std::string_view className, std::int32_t miscStatus);
    void AddEntry(std::string_view name, std::int32_t dispid, std::uint32_t code);
    bool AddEvent(std::string_view name, std::int32_t dispid);
    // Both tables of another set; handler texts emptied; values read again.
    void CopyFrom(const Properties& other);
    // UpdateProperties: every value text read again from the object; an
    // entry that cannot be read is removed.
    void Refresh();
    // Re-reads the first entry that uses that DISPID (a control's change
    // notification).
    void RefreshValue(std::int32_t dispid);

    // ---- IProperties ----
    int CountProperties() const;
    int CountEvents() const;
    int CountNonEmptyEvents() const;
    Result SetPropertyValue(std::string_view name, std::string_view text, bool setAtTarget);
    std::uint32_t GetPropertyType(std::string_view name) const;
    std::string GetClass() const { return TextOf("(Class)"); }
    std::string GetName() const { return TextOf("(Name)"); }
    std::string GetPropertyValue(std::string_view name) const { return TextOf(name); }
    std::string GetEventText(std::string_view name) const;
    void SetEventText(std::string_view name, std::string_view text);
    bool AddUserProperty(std::string_view name, std::string_view value);
    bool AddUserEvent(std::string_view name, std::string_view value);
    std::uint32_t GetEventType(std::string_view name) const;
    bool GetPropertyVisible(std::string_view name) const;
    // PropertyVisible written: a non-zero value SETS the hidden flag, 0 clears
    // it (the IDE writes True to hide "___CClass").
    void PutPropertyVisible(std::string_view name, bool value);
    // Selected: whether the site is selected (never the form); writing it
    // selects or deselects the site and repaints it.
    bool GetSelected() const;
    void PutSelected(bool selected);
    // Font written by reference: the font is set through the entry's put
    // DISPID like any value; false for an unknown name or a refused font.
    bool PutFont(std::string_view name, const FontDescription& font);
    void SortProperties() { properties_.Sort(); }
    void SortEvents() { events_.Sort(); }

    using EnumPropertiesCallback = std::function<bool(const std::string& name, const std::string& text)>;
    using EnumEventsCallback
        = std::function<bool(const std::string& name, const std::string& text, std::int32_t dispid)>;
    void EnumProperties(const EnumPropertiesCallback& callback);
    void EnumEvents(const EnumEventsCallback& callback) const;
    void EnumNonEmptyEvents(const EnumEventsCallback& callback) const;
    void EnumValuesForProperty(std::string_view name, const ValueTextCallback& offer);
    // GetEventDefinition for an object without type information: its own
    // parameter list of the event; nothing for the form or an unknown event.
    void GetEventDefinition(std::string_view eventName, const EventParamCallback& callback);

    // ---- for the rest of the designer ----
    Result SetValueByName(std::string_view name, std::string_view text, bool apply);
    std::optional<std::string> NameText() const;
    std::string ClassText() const { return TextOf("(Class)"); }
    void SetClassText(std::string_view className);
    void RefreshPositionTexts();
    Rect GetPositionRect() const;
    void ApplyPositionTexts();
    std::string DisplayText(const PropertyEntry& entry) const;
    std::string EnumText(const PropertyEntry& entry);
    bool LoadFromBag(QPropertyBag& bag);
    bool SaveToBag(QPropertyBag& bag);

    const EntryTable& PropertyTable() const { return properties_; }
    // The tables to fill while the set is built from an object's own list
    // (ReadControlProps).
    EntryTable& PropertyEntries() { return properties_; }
    EntryTable& EventEntries() { return events_; }
    PropertyObject& Object() const { return object_; }
    const LifeToken& Lifetime() const { return lifetime_; }

private:
    // The class text, the values read, the host told, both tables sorted.
    void FinishBuilding(std::string_view className, std::int32_t miscStatus);
    std::string TextOf(std::string_view name) const;
    Result ReadValue(PropertyEntry& entry);
    Result SetValueAt(int index, std::string_view text, bool apply);
    Result ApplyPosition(int index, std::string_view text);
    Result ApplyText(int index, std::string_view text);
    Result ApplyValue(int index, std::string_view text);
    Result SetAtTarget(PropertyEntry entry, const Value& value);
    bool AddUserEntry(EntryTable& table, std::uint32_t code, std::string_view name, std::string_view value);
    bool WriteUserProperties(QPropertyBag& bag) const;
    bool WriteEvents(QPropertyBag& bag) const;

    Surface& surface_;
    PropertyObject& object_;
    EntryTable properties_;
    EntryTable events_;
    bool reread_ = false;
    LifeToken lifetime_;
};

} // namespace designpad
