// The font of a Visual Basic form or control (its Font block: Name, Size in
// points, Weight, Italic, Underline, Strikethrough) as the designer keeps a
// font: its height in screen pixels, negative for a character height.
#pragma once

#include "FontDescription.h"
#include "XmlElement.h"

#include <string_view>

namespace xml2velk {

// fallbackFace names the font when the block gives no Name.
designpad::FontDescription VbFont(const XmlElement& font, int pixelsPerInchY, std::string_view fallbackFace);

} // namespace xml2velk
