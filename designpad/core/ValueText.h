// The value texts the property sets show: Booleans, colours, enumeration
// values and pictures.
#pragma once

#include "Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace designpad {

// "0 - False" for a text beginning with "0", "-1 - True" otherwise.
std::string BooleanText(std::string_view valueText);
// "RGB(0x%X,0x%X,0x%X)" of the colour 0x00BBGGRR.
std::string ColourText(std::int32_t colour);
// The value and its name joined by " - ".
std::string EnumerationText(std::int32_t value, std::string_view name);
// The value part of an enumeration text: the text up to its first " - ".
std::string_view EnumerationValuePart(std::string_view text);
// "(none)", "(bitmap)", "(metafile)" or "(icon)" for a saved picture stream.
std::string PictureTypeText(ByteView stream);

} // namespace designpad
