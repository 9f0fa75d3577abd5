// XmlElement: one element of the intermediate XML as the converter reads it,
// with its attributes, its own text and its child elements, in the system
// code page. The platform's XML parser fills the tree.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xml2velk {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    // The element's text nodes joined, as written (an element with child
    // elements may have only blanks here).
    std::string text;
    std::vector<XmlElement> children;

    // The value of an attribute; null when the element has none of that name.
    const std::string* Attribute(std::string_view attributeName) const;
    // The first child element of that name; null when there is none.
    const XmlElement* Child(std::string_view childName) const;
};

} // namespace xml2velk
