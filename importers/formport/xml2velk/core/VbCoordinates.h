// VbCoordinates: the coordinate system in which a Visual Basic form or
// container places its controls: where its client area lies on the designer
// form, in pixels, and the size in twips of its scale's units (its
// ScaleMode: twips, points, pixels, characters, inches, millimetres,
// centimetres, or a scale of its own from ScaleWidth, ScaleHeight,
// ScaleLeft and ScaleTop). Twips become pixels at the screen's ratio.
#pragma once

#include "Rect.h"
#include "VbPropertyList.h"

namespace xml2velk {

struct ScreenResolution {
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
};

class VbCoordinates {
public:
    // The form's own: its client area at the form's origin, measured by its
    // client size in twips; takes its scale properties.
    static VbCoordinates OfForm(VbPropertyList& form, ScreenResolution screen, double clientWidthTwips,
                                double clientHeightTwips);

    // The system inside a container placed at `placed`: a container that
    // keeps a scale of its own takes its scale properties, any other one
    // measures as its parent does.
    VbCoordinates Inside(const designpad::Rect& placed, VbPropertyList& container, bool ownScale) const;

    // A rectangle of the container's units on the form, in pixels.
    designpad::Rect Place(double left, double top, double width, double height) const;
    // Twips to pixels, across and down.
    int PixelsX(double twips) const;
    int PixelsY(double twips) const;

private:
    VbCoordinates(ScreenResolution screen, int originX, int originY);
    void TakeScale(VbPropertyList& properties, double clientWidthTwips, double clientHeightTwips);
    int FormX(double units) const;
    int FormY(double units) const;

    ScreenResolution screen_;
    int originX_;
    int originY_;
    double twipsPerUnitX_ = 1;
    double twipsPerUnitY_ = 1;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
};

} // namespace xml2velk
