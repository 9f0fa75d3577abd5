/*
 * Looks up attributes and child elements by exact name in stored order; the first match wins, and
 * returned pointers refer into the element itself.
 */
#include "XmlElement.h"

namespace xml2velk {

const std::string* XmlElement::Attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes)
        if (key == attributeName)
            return &value;
    return nullptr;
}

const XmlElement* XmlElement::Child(std::string_view childName) const
{
    for (const XmlElement& child : children)
        if (child.name == childName)
            return &child;
    return nullptr;
}

} // namespace xml2velk
