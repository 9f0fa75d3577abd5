/*
 * Walks the children of one element once, keeps a pointer to each that counts as a property, and
 * pairs it with a taken flag. Lookups by name see only untaken entries, so repeated takes of one
 * name work through duplicates in document order. The typed takers check the value before they set
 * the flag, so a value they refuse still shows up in UntakenNames. The pointers refer into the
 * owner's children, so the owner must outlive the list and its child vector must stay unchanged.
 */
#include "VbPropertyList.h"

#include <charconv>

namespace xml2velk {

namespace {

bool IsPlainValue(const XmlElement& element)
{
    return element.children.empty() && element.attributes.empty();
}

} // namespace

// Only the first CLASS (and the form's first NAME and PATH) describe the
// object; later elements of those names are its properties.
VbPropertyList::VbPropertyList(const XmlElement& owner, bool isForm)
{
    // For a control, NAME and PATH start as already seen, so even the first element of either name
    // is kept as a property.
    bool classSeen = false, nameSeen = !isForm, pathSeen = !isForm;
    for (const XmlElement& child : owner.children) {
        if (child.name == "CONTROL" || (isForm && child.name == "IMPORT"))
            continue;
        bool* seen = child.name == "CLASS" ? &classSeen
            : child.name == "NAME"         ? &nameSeen
            : child.name == "PATH"         ? &pathSeen
                                           : nullptr;
        if (seen && !*seen) {
            *seen = true;
            continue;
        }
        elements_.push_back(&child);
        taken_.push_back(false);
    }
}

int VbPropertyList::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (!taken_[i] && elements_[i]->name == name)
            return static_cast<int>(i);
    return -1;
}

const XmlElement* VbPropertyList::Take(std::string_view name)
{
    const int index = Find(name);
    if (index < 0)
        return nullptr;
    taken_[static_cast<std::size_t>(index)] = true;
    return elements_[static_cast<std::size_t>(index)];
}

std::optional<double> VbPropertyList::TakeNumber(std::string_view name)
{
    const int index = Find(name);
    if (index < 0 || !IsPlainValue(*elements_[static_cast<std::size_t>(index)]))
        return std::nullopt;
    const std::string& text = elements_[static_cast<std::size_t>(index)]->text;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" parses as 12 but stops early and is refused, and
    // empty text fails outright.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    taken_[static_cast<std::size_t>(index)] = true;
    return value;
}

std::optional<std::int32_t> VbPropertyList::TakeInteger(std::string_view name)
{
    const int index = Find(name);
    if (index < 0 || !IsPlainValue(*elements_[static_cast<std::size_t>(index)]))
        return std::nullopt;
    const std::string& text = elements_[static_cast<std::size_t>(index)]->text;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A fraction is refused, not cut: "1.5" stops at the point with 1 parsed. A value beyond 32
    // bits, such as 3000000000, comes back as an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    taken_[static_cast<std::size_t>(index)] = true;
    return value;
}

std::optional<bool> VbPropertyList::TakeFlag(std::string_view name)
{
    const std::optional<std::int32_t> value = TakeInteger(name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<std::string> VbPropertyList::TakeText(std::string_view name)
{
    const int index = Find(name);
    if (index < 0 || !IsPlainValue(*elements_[static_cast<std::size_t>(index)]))
        return std::nullopt;
    taken_[static_cast<std::size_t>(index)] = true;
    return VbText(elements_[static_cast<std::size_t>(index)]->text);
}

std::vector<const XmlElement*> VbPropertyList::Untaken() const
{
    std::vector<const XmlElement*> untaken;
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (!taken_[i])
            untaken.push_back(elements_[i]);
    return untaken;
}

std::vector<std::string> VbPropertyList::UntakenNames() const
{
    std::vector<std::string> names;
    for (const XmlElement* element : Untaken()) {
        // Blocks share one tag, so the NAME attribute tells them apart; a block without it is
        // listed under the tag.
        const std::string* blockName = element->name == "DISPPROPERTY" ? element->Attribute("NAME") : nullptr;
        names.push_back(blockName ? *blockName : element->name);
    }
    return names;
}

void VbPropertyList::Mark(const XmlElement* property, bool taken)
{
    // Compares addresses, not names, so one of several properties with the same name can be
    // marked. A pointer from elsewhere changes nothing.
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i] == property)
            taken_[i] = taken;
}

void VbPropertyList::Take(const XmlElement* property)
{
    Mark(property, true);
}

void VbPropertyList::PutBack(const XmlElement* property)
{
    Mark(property, false);
}

std::string VbText(std::string_view value)
{
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Skips the first quote of a pair and lets the append below add the second, so four quotes
        // become two and a lone quote stays. An LF that already follows a CR gets no second CR.
        if (value[i] == '"' && i + 1 < value.size() && value[i + 1] == '"')
            ++i;
        else if (value[i] == '\n' && (i == 0 || value[i - 1] != '\r'))
            text += '\r';
        text += value[i];
    }
    return text;
}

} // namespace xml2velk
