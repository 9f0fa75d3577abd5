// How texts of a type library are written into its XML document. The
// document carries no declaration, so the XML component reads it as UTF-8;
// it is kept plain ASCII: every other character is written as a character
// reference.
#pragma once

#include <string>
#include <string_view>

namespace velkast::libsift {

// An element's text: "&", "<" and ">" as entities, characters outside ASCII
// as references ("&#233;"), bytes that are no UTF-8 as U+FFFD.
void AppendEscapedText(std::string& out, std::string_view utf8);

// The same, and the double quote as "&quot;": a PARAM's NAME attribute.
void AppendEscapedAttribute(std::string& out, std::string_view utf8);

} // namespace velkast::libsift
