// Creation, property tables and writing of the built-in controls.
#include "BuiltinControlSite.h"

#include "PropertyListing.h"
#include "QPropertyBag.h"
#include "Surface.h"

#include <vector>

namespace designpad {

namespace {

// Creates a built-in control from its class name and moves its values to and from a property bag,
// driven by the kind tables. CreateObject fixes the kind first, because the tables, the defaults
// and the style bits all depend on it, then takes values from the bag or from the surface. Saving
// writes each property in the kind's table plus two raw style words, and those words carry the
// properties that are not read back by name.
void ListKindEntries(std::int32_t kind, EntryTable& properties, EntryTable& events)
{
    for (const PropertyDescriptor& property : KindProperties(kind))
        AddListedProperty(properties, property.name, property.dispid, property.code);
    for (const EventDescriptor& event : KindEvents(kind))
        AddListedEvent(events, event.name, event.dispid);
}

} // namespace

int BuiltinControlSite::ReadControlProps(Properties& set)
{
    ListKindEntries(kind_, set.PropertyEntries(), set.EventEntries());
    return 0;
}

const PropertyListing* BuiltinControlSite::KindListing() const
{
    // Made once for every kind, and only read from then on.
    static const std::vector<PropertyListing> listings = [] {
        // The vector gets its full size here and is not resized later, so the pointers handed out
        // below stay valid.
        std::vector<PropertyListing> made(kBuiltinKindCount);
        for (std::int32_t kind = 0; kind < kBuiltinKindCount; ++kind) {
            PropertyListing& listing = made[static_cast<std::size_t>(kind)];
            AppendPseudoProperties(listing.properties);
            ListKindEntries(kind, listing.properties, listing.events);
            listing.properties.Prune();
        }
        return made;
    }();
    return kind_ >= 0 && kind_ < kBuiltinKindCount ? &listings[static_cast<std::size_t>(kind_)] : nullptr;
}

bool BuiltinControlSite::EnumEventParameters(std::int32_t dispid, const EventParamCallback& callback)
{
    const std::span<const EventDescriptor> events = KindEvents(kind_);
    // A kind without events, such as Frame, answers true for any dispid; a kind with events
    // answers false for one it lacks.
    if (events.empty())
        return true;
    for (const EventDescriptor& event : events) {
        if (event.dispid != dispid)
            continue;
        int position = 0;
        for (const EventParameter& parameter : event.parameters)
            callback(position++, parameter.name, parameter.type, "");
        return true;
    }
    return false;
}

bool BuiltinControlSite::WriteOwnState(QPropertyBag& bag)
{
    for (const PropertyDescriptor& property : KindProperties(kind_)) {
        Value value;
        // A missing picture is written as Null, whereas GetPropertyValue would give an empty
        // Picture.
        if (property.dispid == kDispPicture)
            value = picture_ ? Value::PictureValue(*picture_) : Value::Null();
        else if (GetPropertyValue(property.dispid, value) != Result::ok)
            return false;
        if (!bag.Write(property.name, value))
            return false;
    }
    // The kind's class style is added only on writing; a control made from defaults does not hold
    // it in style_.
    return bag.WriteInt("MiscBits1", static_cast<std::int32_t>(style_ | KindInfo(kind_).classStyle))
        && bag.WriteInt("MiscBits2", static_cast<std::int32_t>(exStyle_));
}

void BuiltinControlSite::SetDefaults()
{
    foreColor_ = surface_.ForeColor();
    font_ = surface_.Font();
    if (kind_ == kTextBox || kind_ == kListBox || kind_ == kComboBox) {
        // These three kinds start with a white background and the two bits that BorderStyle reads
        // as "Sunken".
        backColor_ = 0xFFFFFF;
        style_ |= kStyleBorder;
        exStyle_ |= kExStyleClientEdge;
        value_ = 0;
        if (kind_ == kComboBox)
            style_ |= kStyleDropDownCombo;
    } else {
        backColor_ = surface_.BackColor();
    }
}

void BuiltinControlSite::ReadNamedValues(QPropertyBag& bag)
{
    for (const PropertyDescriptor& property : KindProperties(kind_)) {
        // Properties not marked as named live in the style bits, which MiscBits1 and MiscBits2
        // restore below.
        if (!property.named)
            continue;
        Value value;
        std::int32_t number = 0;
        bool found = false;
        if (property.code == kTypeColour || property.code == kTypeBoolean || property.code == kTypeLong) {
            found = bag.ReadLong(property.name, number);
            value = Value::Long(number);
        } else if (property.code == kTypeFont || property.code == kTypePicture) {
            found = bag.Read(property.name, ReadAs::object, value) == Result::ok;
        } else {
            found = bag.Read(property.name, ReadAs::text, value) == Result::ok;
        }
        // A property missing from the bag keeps its present value, and one that SetPropertyValue
        // refuses is passed over.
        if (found)
            SetPropertyValue(property.dispid, value);
    }
    std::int32_t bits = 0;
    // Read after the named values, so the stored word replaces bits their setters have changed,
    // such as the password bit.
    if (bag.ReadLong("MiscBits1", bits))
        style_ = static_cast<std::uint32_t>(bits);
    if (bag.ReadLong("MiscBits2", bits))
        exStyle_ = static_cast<std::uint32_t>(bits);
}

bool BuiltinControlSite::CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag)
{
    // Cleared first because SetDefaults and the setters change single bits and keep the rest.
    style_ = exStyle_ = 0;
    kind_ = LookupKind(className);
    if (kind_ < 0)
        return false;
    rect_ = rect.value_or(kDefaultSiteRect);
    baseName_ = KindInfo(kind_).tag;
    // Holds back the repaint in SetPropertyValue while values load; one repaint follows at the
    // end.
    creating_ = true;
    if (bag)
        ReadNamedValues(*bag);
    else
        SetDefaults();
    // Gives 0x5000 for a Button, 0x6000 for a Label and 0x4000 for the other kinds.
    miscStatus_ = 0x4000 | (kind_ == kButton ? 0x1000 : 0) | (kind_ == kLabel ? 0x2000 : 0);
    created_ = true;
    const bool made = MakePropertySet(className, bag);
    className_ = className;
    creating_ = false;
    surface_.Repaint(GetUpdateRect(), true);
    return made;
}

} // namespace designpad
