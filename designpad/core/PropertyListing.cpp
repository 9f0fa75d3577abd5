// The pseudo-properties and the listed entries of a new property set.
#include "PropertyListing.h"

#include "PropertyTypes.h"

#include <string>
#include <utility>

namespace designpad {

// Fills the tables of a new property set with entries whose texts are still empty. A repeated
// property name updates the entry already there, while a repeated event name is refused.
void AppendPseudoProperties(EntryTable& properties)
{
    static constexpr std::pair<const char*, std::uint32_t> kPseudo[] = {{"(Name)", kTypeName}, {"(Class)", kTypeClass},
        {"(Height)", kTypeHeight}, {"(Width)", kTypeWidth}, {"(Top)", kTypeTop}, {"(Left)", kTypeLeft}};
    for (const auto& [name, code] : kPseudo)
        properties.Append({name, "", code, 0, 0, 0});
}

void AddListedProperty(EntryTable& properties, std::string_view name, std::int32_t dispid, std::uint32_t code)
{
    // Append stores names cut to 31 characters, so the search must cut too; a name of 40
    // characters would otherwise never match its own entry and be added twice.
    const int index = properties.Find(name.substr(0, PropertyEntry::kNameLimit));
    if (index >= 0) {
        properties[index].typeWord = code;
        properties[index].putDispid = properties[index].getDispid = dispid;
        return;
    }
    properties.Append({std::string(name), "", code, kNoEnumReference, dispid, dispid});
}

bool AddListedEvent(EntryTable& events, std::string_view name, std::int32_t dispid)
{
    if (events.Find(name.substr(0, PropertyEntry::kNameLimit)) >= 0)
        return false;
    // Also false when the table already holds 128 entries.
    return events.Append({std::string(name), "", kTypeEvent, kNoEnumReference, dispid, dispid});
}

} // namespace designpad
