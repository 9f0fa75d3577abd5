/*
 * Turns positions in the units of a form or container into pixels on the designer form. A position
 * loses the scale's offset, is multiplied by the twips per unit, becomes pixels and is added to
 * the origin. OfForm makes the outermost system and Inside derives a container's from its
 * parent's. Origins are already in form pixels, so nested containers need no walk back through
 * their parents.
 */
#include "VbCoordinates.h"

#include <algorithm>
#include <cmath>

namespace xml2velk {

namespace {

// At 96 pixels per inch one pixel is 1440 / 96 = 15 twips.
constexpr double kTwipsPerInch = 1440;

// Pixels rounded, and kept to the coordinates a designer rectangle may have.
int Rounded(double pixels)
{
    // Clamping comes before lround, whose result is unspecified for values that don't fit.
    // Infinities are clamped too, but NaN would pass through the clamp and so has its own test.
    const double limit = designpad::kCoordinateLimit;
    if (std::isnan(pixels))
        return 0;
    return static_cast<int>(std::lround(std::clamp(pixels, -limit, limit)));
}

} // namespace

VbCoordinates::VbCoordinates(ScreenResolution screen, int originX, int originY)
    : screen_(screen)
    , originX_(originX)
    , originY_(originY)
{
}

VbCoordinates VbCoordinates::OfForm(VbPropertyList& form, ScreenResolution screen, double clientWidthTwips,
                                    double clientHeightTwips)
{
    VbCoordinates coordinates(screen, 0, 0);
    coordinates.TakeScale(form, clientWidthTwips, clientHeightTwips);
    return coordinates;
}

VbCoordinates VbCoordinates::Inside(const designpad::Rect& placed, VbPropertyList& container, bool ownScale) const
{
    // The copy keeps the parent's units. The parent's offset is cleared below, since it applies to
    // positions in the parent's client area.
    VbCoordinates inside = *this;
    inside.originX_ = placed.left;
    inside.originY_ = placed.top;
    inside.scaleLeft_ = 0;
    inside.scaleTop_ = 0;
    if (ownScale) {
        // The container's size is turned back from pixels to twips, 100 pixels at 96 per inch
        // giving 1500. Only mode 0 uses it.
        inside.TakeScale(container, placed.Width() * kTwipsPerInch / screen_.pixelsPerInchX,
                         placed.Height() * kTwipsPerInch / screen_.pixelsPerInchY);
    }
    return inside;
}

// The units of each ScaleMode in twips; a scale of the object's own (mode 0)
// divides its client size by ScaleWidth and ScaleHeight.
void VbCoordinates::TakeScale(VbPropertyList& properties, double clientWidthTwips, double clientHeightTwips)
{
    // The scale properties are taken whatever the mode, so that unused ones are not reported as
    // left out. Without a SCALEMODE the units are twips.
    const int mode = properties.TakeInteger("SCALEMODE").value_or(1);
    const std::optional<double> scaleWidth = properties.TakeNumber("SCALEWIDTH");
    const std::optional<double> scaleHeight = properties.TakeNumber("SCALEHEIGHT");
    const std::optional<double> scaleLeft = properties.TakeNumber("SCALELEFT");
    const std::optional<double> scaleTop = properties.TakeNumber("SCALETOP");
    switch (mode) {
    case 0:
        // A client width of 4800 twips with a ScaleWidth of 100 makes 48 twips per unit. A missing
        // or zero ScaleWidth would give no usable quotient, so the unit falls back to one twip.
        twipsPerUnitX_ = scaleWidth && *scaleWidth != 0 ? clientWidthTwips / *scaleWidth : 1;
        twipsPerUnitY_ = scaleHeight && *scaleHeight != 0 ? clientHeightTwips / *scaleHeight : 1;
        scaleLeft_ = scaleLeft.value_or(0);
        scaleTop_ = scaleTop.value_or(0);
        return;
    case 2:
        twipsPerUnitX_ = twipsPerUnitY_ = 20;
        break;
    case 3:
        twipsPerUnitX_ = kTwipsPerInch / screen_.pixelsPerInchX;
        twipsPerUnitY_ = kTwipsPerInch / screen_.pixelsPerInchY;
        break;
    case 4:
        // A character unit is wider across than down is not the case: it is 120 twips across and
        // 240 down, so the axes differ.
        twipsPerUnitX_ = 120;
        twipsPerUnitY_ = 240;
        break;
    case 5:
        twipsPerUnitX_ = twipsPerUnitY_ = kTwipsPerInch;
        break;
    case 6:
        twipsPerUnitX_ = twipsPerUnitY_ = kTwipsPerInch / 25.4;
        break;
    case 7:
        twipsPerUnitX_ = twipsPerUnitY_ = kTwipsPerInch / 2.54;
        break;
    default:
        twipsPerUnitX_ = twipsPerUnitY_ = 1;
    }
    // ScaleLeft and ScaleTop count only in mode 0, which has returned by now.
    scaleLeft_ = scaleTop_ = 0;
}

int VbCoordinates::PixelsX(double twips) const
{
    return Rounded(twips * screen_.pixelsPerInchX / kTwipsPerInch);
}

int VbCoordinates::PixelsY(double twips) const
{
    return Rounded(twips * screen_.pixelsPerInchY / kTwipsPerInch);
}

int VbCoordinates::FormX(double units) const
{
    // Rounding happens once, after the origin is added. With origin 10, no offset and units of one
    // twip, 1500 units at 96 pixels per inch give 10 + 100 = 110.
    return Rounded(originX_ + (units - scaleLeft_) * twipsPerUnitX_ * screen_.pixelsPerInchX / kTwipsPerInch);
}

int VbCoordinates::FormY(double units) const
{
    return Rounded(originY_ + (units - scaleTop_) * twipsPerUnitY_ * screen_.pixelsPerInchY / kTwipsPerInch);
}

// A scale may run backwards (a negative ScaleWidth or ScaleHeight), so the
// corners are ordered on the form.
designpad::Rect VbCoordinates::Place(double left, double top, double width, double height) const
{
    // The far corner is rounded by itself rather than the width, so controls whose edges meet in
    // units also meet in pixels. At 15 twips per pixel, left 7 and width 16 give edges 0 and 2.
    const int x1 = FormX(left), x2 = FormX(left + width);
    const int y1 = FormY(top), y2 = FormY(top + height);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace xml2velk
