// The panes' layout arithmetic.
#include "ResourcePaneLayouts.h"

#include <algorithm>

namespace cbuilder::resources {

namespace {

// Derives the panes' widths, heights and positions from the sizes passed in, holding back lengths
// that would turn negative in a small window.
constexpr double ButtonRoom = 675;
constexpr double FieldGap = 60;
constexpr double VerifyRoom = 555;
constexpr double BelowList = 690;
constexpr double ColumnRoom = 600;
constexpr double ShrinkStep = 15;
constexpr double LowestImage = 360;

} // namespace

PaneFieldRow PaneFieldRowLayout(double innerWidth, double fieldLeft)
{
    const double buttonLeft = innerWidth - ButtonRoom;
    return {std::max(buttonLeft - FieldGap - fieldLeft, 0.0), buttonLeft};
}

MenuPanePlaces MenuPaneLayout(double innerHeight, double listTop)
{
    MenuPanePlaces places;
    // Without enough room, verifyTop and listHeight keep the values MenuPanePlaces starts with.
    if (innerHeight > VerifyRoom)
        places.verifyTop = innerHeight - VerifyRoom;
    if (const double height = innerHeight - BelowList - listTop; height > 0)
        places.listHeight = height;
    return places;
}

double LastColumnWidth(double listWidth, double otherColumns)
{
    return std::max(listWidth - otherColumns - ColumnRoom, 0.0);
}

ImageSize BitmapImageSize(double pictureWidth, double pictureHeight, double roomBelowLabel, double fileLabelWidth)
{
    // A picture without height counts as square, which avoids a division by zero.
    const double ratio = pictureHeight > 0 ? pictureWidth / pictureHeight : 1;
    double height = std::min(pictureHeight, roomBelowLabel);
    double width = height * ratio;
    // The width follows the height by the ratio: a picture of 3000 by 1500 with a label 2000 wide
    // and room for its height ends at 1980 by 990.
    while (width > fileLabelWidth && height > ShrinkStep) {
        height -= ShrinkStep;
        width = height * ratio;
    }
    // The least height is applied last and leaves the width alone, so a very flat picture loses
    // its ratio.
    return {std::max(width, 0.0), std::max(height, LowestImage)};
}

} // namespace cbuilder::resources
