// The shapes of a docking caption bar (its Look): the bar's thickness, the
// close button's place and the grip bars, all in pixels of the bar.
#pragma once

#include "DockGeometry.h"

#include <optional>
#include <vector>

namespace velkast::shell {

enum CaptionLook : short {
    lookFloating = 0,    // a horizontal caption with the text
    lookTopBottom = 1,   // a vertical grip, docked at the top or bottom
    lookLeftRight = 2,   // a horizontal grip, docked at the left or right
};

// The close button's rectangle in the bar. A hidden button stands at
// (-100, -100) with no size: a negative left edge marks it hidden.
class CloseButtonRect {
public:
    // Without a width (height) the right (bottom) edge moves with the left (top).
    void Move(long Left, long Top, std::optional<long> Width = std::nullopt, std::optional<long> Height = std::nullopt);
    long Left() const { return rect_.left; }
    long Top() const { return rect_.top; }
    long Width() const { return rect_.Width(); }
    long Height() const { return rect_.Height(); }
    bool InRect(long x, long y) const { return rect_.Contains({x, y}); }
    bool Hidden() const { return rect_.left < 0; }
    const DockRect& Rect() const { return rect_; }
    void Hide() { Move(-100, -100, 0, 0); }

private:
    DockRect rect_;
};

// What a layout changes: the bar's new width or height (the other kept) and
// the close button's place.
struct CaptionBarShape {
    std::optional<long> width;
    std::optional<long> height;
    CloseButtonRect closeButton;
};

// The bar's shape for a Look, from the small-caption height C and the bar's
// inner size before the layout. A Look the bar does not know changes nothing
// and leaves the button where it was.
CaptionBarShape LayOutCaptionBar(int look, long C, long innerWidth, long innerHeight,
                                 const CloseButtonRect& closeButton);

// The two grip bars of a docked caption (the first drawn inactive); none for
// the floating caption.
std::vector<DockRect> GripBars(int look, long innerWidth, long innerHeight, const CloseButtonRect& closeButton);

// The caption text's top: centred in C, halves to even, never above the bar.
long CaptionTextTop(long C, long textHeight);

}
