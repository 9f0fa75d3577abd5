// Value texts of the property sets.
#include "ValueText.h"

#include <cstdio>

namespace designpad {

std::string BooleanText(std::string_view valueText)
{
    return valueText.starts_with('0') ? "0 - False" : "-1 - True";
}

std::string ColourText(std::int32_t colour)
{
    const auto v = static_cast<std::uint32_t>(colour);
    char text[40];
    std::snprintf(text, sizeof text, "RGB(0x%X,0x%X,0x%X)", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
    return text;
}

std::string EnumerationText(std::int32_t value, std::string_view name)
{
    std::string text = std::to_string(value);
    text += " - ";
    text += name;
    return text;
}

std::string_view EnumerationValuePart(std::string_view text)
{
    return text.substr(0, text.find(" - "));
}

std::string PictureTypeText(ByteView stream)
{
    // A picture saved in its stream format starts with "lt\0\0" and the
    // length of the data that follows; kept originals start with the data.
    if (stream.size() >= 8 && stream[0] == 'l' && stream[1] == 't' && stream[2] == 0 && stream[3] == 0)
        stream = stream.subspan(8);
    if (stream.size() >= 2 && stream[0] == 'B' && stream[1] == 'M')
        return "(bitmap)";
    if (stream.size() >= 4 && stream[0] == 0 && stream[1] == 0 && stream[2] == 1 && stream[3] == 0)
        return "(icon)";
    if (stream.size() >= 4 && ReadU32(stream, 0) == 0x9AC6CDD7u)
        return "(metafile)";
    if (stream.size() >= 44 && ReadU32(stream, 40) == 0x464D4520u)
        return "(metafile)";
    return "(none)";
}

} // namespace designpad
