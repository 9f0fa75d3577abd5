/*
 * Turns a Font block into the designer's font description, filling in a default for whatever the
 * block leaves out.
 */
#include "VbFont.h"

#include "VbPropertyList.h"

#include <algorithm>
#include <cmath>

namespace xml2velk {

namespace {

constexpr double kDefaultPoints = 8.25;
// Visual Basic's largest font size.
constexpr double kLargestPoints = 2160;

} // namespace

designpad::FontDescription VbFont(const XmlElement& font, int pixelsPerInchY, std::string_view fallbackFace)
{
    VbPropertyList values(font, false);
    designpad::FontDescription description;
    description.faceName = values.TakeText("NAME").value_or(std::string(fallbackFace));
    double points = values.TakeNumber("SIZE").value_or(kDefaultPoints);
    // Written as a negation so that NaN, like zero and negative sizes, gets the default.
    if (!(points > 0))
        points = kDefaultPoints;
    // A point is 1/72 inch, so 8.25 points at 96 pixels per inch are 11 pixels, kept as -11. The
    // cap also keeps the product small enough for the integer.
    description.height = -static_cast<std::int32_t>(std::lround(std::min(points, kLargestPoints) * pixelsPerInchY / 72));
    // 400 is the normal weight, 700 is bold.
    description.weight = values.TakeInteger("WEIGHT").value_or(400);
    description.italic = values.TakeFlag("ITALIC").value_or(false);
    description.underline = values.TakeFlag("UNDERLINE").value_or(false);
    description.strikeOut = values.TakeFlag("STRIKETHROUGH").value_or(false);
    return description;
}

} // namespace xml2velk
