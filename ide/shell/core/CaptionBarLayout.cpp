// Layout of the caption bar for each Look.
#include "CaptionBarLayout.h"

#include <algorithm>

namespace velkast::shell {

namespace {

// A docked bar no longer than this is a bare grip without a close button.
constexpr long kShortBar = 30;
constexpr long kShortBarThickness = 10;

}

void CloseButtonRect::Move(long Left, long Top, std::optional<long> Width, std::optional<long> Height)
{
    // The old edges are kept because left and top are overwritten before the size is worked out: a
    // button from 10 to 24 moved to left 30 without a width gets right 24 + 20 = 44 and stays 14
    // wide.
    const DockRect before = rect_;
    rect_.left = Left;
    rect_.top = Top;
    rect_.right = Width ? Left + *Width : before.right + (Left - before.left);
    rect_.bottom = Height ? Top + *Height : before.bottom + (Top - before.top);
}

CaptionBarShape LayOutCaptionBar(int look, long C, long innerWidth, long innerHeight,
                                 const CloseButtonRect& closeButton)
{
    CaptionBarShape shape;
    shape.closeButton = closeButton;
    // The button is a square 4 pixels smaller than C. With C = 18 and an inner width of 200 the
    // floating one runs from 183 to 197, which leaves 3 pixels at the right.
    const long side = C - 4;
    switch (look) {
    case lookFloating:
        shape.height = C;
        shape.closeButton.Move(innerWidth - C + 1, 2, side, side);
        break;
    case lookTopBottom:
        // A vertical grip is as long as the bar is high, so the inner height decides here: 30
        // hides the button, 31 shows it.
        if (innerHeight <= kShortBar) {
            shape.width = kShortBarThickness;
            shape.closeButton.Hide();
        } else {
            shape.width = C - 2;
            shape.closeButton.Move(1, 1, side, side);
        }
        break;
    case lookLeftRight:
        if (innerWidth <= kShortBar) {
            shape.height = kShortBarThickness;
            shape.closeButton.Hide();
        } else {
            shape.height = C - 2;
            shape.closeButton.Move(innerWidth - C + 1, 1, side, side);
        }
        break;
    default:
        break;
    }
    return shape;
}

std::vector<DockRect> GripBars(int look, long innerWidth, long innerHeight, const CloseButtonRect& closeButton)
{
    if (look == lookTopBottom) {
        // The grips start 2 pixels below the button, at 17 for one that runs from 1 to 15. The
        // button must be the one the layout answered, since its hidden state and size are read
        // here.
        const long top = closeButton.Hidden() ? 1 : closeButton.Top() + closeButton.Height() + 2;
        const long bottom = innerHeight - 2;
        return {{3, top, 6, bottom}, {7, top, 10, bottom}};
    }
    if (look == lookLeftRight) {
        const long right = closeButton.Hidden() ? innerWidth - 2 : innerWidth - closeButton.Width() - 6;
        return {{1, 3, right, 6}, {1, 7, right, 10}};
    }
    return {};
}

long CaptionTextTop(long C, long textHeight)
{
    // The division is in floating point so that halves reach the rounding: 18 less 13 gives 2.5
    // and so 2. Text higher than C gives a negative top, raised to 0.
    return std::max(0L, RoundHalfEven((C - textHeight) / 2.0));
}

}
