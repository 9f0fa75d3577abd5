// The intermediate XML file as the converter reads it. The file carries the
// form's ANSI bytes and no declaration, so a parser that loaded it from the
// file would take it for UTF-8 and refuse any accented letter: it is read as
// text of the system code page and handed to MSXML as a string.
#pragma once

#include "XmlElement.h"

#include <string>
#include <variant>

namespace xml2velk {

// The file's element tree, or the text of why it could not be read.
std::variant<XmlElement, std::string> ReadIntermediateXml(const std::string& path);

} // namespace xml2velk
