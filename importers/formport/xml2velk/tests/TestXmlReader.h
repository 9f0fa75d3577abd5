// A reader of the intermediate XML for the converter's native tests, where
// the system's XML parser is not at hand: elements, attributes in either
// quote, text with the five entities, and line ends made LF as an XML parser
// makes them. Nothing is read on a fault: the tests only feed it the
// parser's own output.
#pragma once

#include "XmlElement.h"

#include <optional>
#include <string_view>

namespace xml2velk::test {

std::optional<XmlElement> ReadTestXml(std::string_view text);

} // namespace xml2velk::test
