// PropertyListing: the entries an object lists for a new property set, the
// pseudo-properties among them, pruned, before any value is read. An object
// whose list is the same for every object of its kind (a built-in control)
// keeps one listing per kind, and each new set starts as a copy of it
// instead of listing and pruning the entries again.
#pragma once

#include "PropertyEntry.h"

#include <cstdint>
#include <string_view>

namespace designpad {

struct PropertyListing {
    EntryTable properties;
    EntryTable events;
};

// "(Name)", "(Class)" and the four position entries, each with an empty text.
void AppendPseudoProperties(EntryTable& properties);
// A property the object lists; a second one of the same name takes the first
// one's place with its own type and DISPID.
void AddListedProperty(EntryTable& properties, std::string_view name, std::int32_t dispid, std::uint32_t code);
// An event the object lists; false when one of that name is already there.
bool AddListedEvent(EntryTable& events, std::string_view name, std::int32_t dispid);

} // namespace designpad
