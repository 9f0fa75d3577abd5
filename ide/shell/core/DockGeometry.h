// Screen geometry shared by the dock sites and the docking caption bars:
// points and rectangles in pixels, and the rounding the sites use when they
// turn twips into pixels.
#pragma once

namespace velkast::shell {

struct DockPoint {
    long x = 0;
    long y = 0;
};

// A rectangle with its right and bottom edges exclusive for sizes, but
// inclusive when a point is tested against it (a dock site under the mouse
// counts its edges).
struct DockRect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;

    long Width() const { return right - left; }
    long Height() const { return bottom - top; }
    bool Contains(DockPoint point) const
    {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    bool operator==(const DockRect&) const = default;
};

// A length in twips turned into whole pixels: halves go to the even neighbour.
long TwipsToPixels(double twips, double twipsPerPixel);

// A number rounded to the nearest whole number, halves to the even one.
long RoundHalfEven(double value);

}
