// The form's side of its property set.
#include "FormObject.h"

#include "Controls.h"
#include "Properties.h"
#include "PropertyListing.h"
#include "Surface.h"

#include <functional>
#include <string_view>

namespace designpad {

namespace {

// Hands add each attribute a form lists in its property set.
void ListAttributes(const std::function<void(std::string_view, std::int32_t, std::uint32_t)>& add)
{
    // The answer to Enumerate doubles as a stop sign: an id of 0 would end the list without being
    // added. The table's ids run from 1 to 8, so all of them are handed on.
    FormAttributes::Enumerate([&](std::int32_t id, const char* name, std::uint32_t code) {
        if (id != 0)
            add(name, id, code);
        return id != 0;
    });
}

} // namespace

const PropertyListing& FormObject::Listing()
{
    // Built on the first call, which C++ guards against concurrent first calls.
    // Properties::BuildFromListing copies the tables, so no form changes the shared listing.
    static const PropertyListing listing = [] {
        PropertyListing made;
        // The steps follow Properties::Build: pseudo-properties, then the object's own entries,
        // then Prune.
        AppendPseudoProperties(made.properties);
        ListAttributes([&](std::string_view name, std::int32_t id, std::uint32_t code) {
            AddListedProperty(made.properties, name, id, code);
        });
        made.properties.Prune();
        return made;
    }();
    return listing;
}

int FormObject::ReadControlProps(Properties& set)
{
    // Serves Properties::Build with the same attributes as Listing. A negative answer would make
    // Build empty its tables; 0 lets it go on.
    ListAttributes(
        [&](std::string_view name, std::int32_t id, std::uint32_t code) { set.AddEntry(name, id, code); });
    return 0;
}

Result FormObject::GetPropertyValue(std::int32_t id, Value& value)
{
    value = attributes_.GetValue(id);
    return Result::ok;
}

Result FormObject::SetPropertyValue(std::int32_t id, const Value& value)
{
    return attributes_.SetValue(id, value);
}

std::string FormObject::EnumerationDisplayText(std::int32_t id, std::string_view)
{
    return attributes_.GetValueText(id);
}

void FormObject::EnumValues(std::int32_t id, const ValueTextCallback& offer)
{
    attributes_.EnumValues(id, offer);
}

Rect FormObject::ObjectRect() const
{
    return surface_.FormWindowRect().value_or(rect_);
}

void FormObject::MoveTo(const Rect& rect)
{
    // Kept first, because ObjectRect answers with it while there is no surface window. The window
    // itself is only asked to move, so with a window ObjectRect goes on reporting the window's own
    // rectangle.
    rect_ = rect;
    surface_.RequestPositionChange(rect);
}

bool FormObject::WriteOwnState(QPropertyBag& bag)
{
    return attributes_.WriteToBag(bag);
}

bool FormObject::WriteChildren(QPropertyBag& bag)
{
    return controls_.WriteAll(bag);
}

void FormObject::ReadAttributes(QPropertyBag& bag)
{
    attributes_.ReadFromBag(bag);
}

} // namespace designpad
