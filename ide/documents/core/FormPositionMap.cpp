// The form position dialog's screen mapping.
#include "FormPositionMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velkast::documents {

namespace {

// Converts places between the screen and a scaled picture of it, in both directions.
// FitScreenPicture yields the picture's box; PlaceFormOnPicture scales a form onto it and
// FormPlaceFromPicture scales a rectangle's corner back. Both must be given the same box and
// screen size for a place to come back, and rounding can still shift it. Nothing is kept between
// calls.
constexpr double kPictureMargin = 600;
constexpr double kShrinkStep = 15;

// A 32-bit whole number, halves to the even neighbour; out-of-range and
// undefined values are held at the nearest bound.
double WholeLong(double value)
{
    // NaN compares false with both bounds, so clamp would pass it through; it becomes 0 first.
    if (std::isnan(value))
        return 0;
    return std::nearbyint(std::clamp(value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

}

TwipsBox FitScreenPicture(double innerWidth, double innerHeight, double screenWidth, double screenHeight)
{
    // A screen height of zero or less gives aspect 0, which leads to a box of no size at the
    // dialog's centre.
    const double aspect = screenHeight > 0 ? screenWidth / screenHeight : 0;
    const double limit = innerWidth - kPictureMargin;
    double w = 0;
    double h = 0;
    if (aspect <= 0 || !std::isfinite(aspect)) {
        // No screen to take proportions from: no picture.
    } else if (innerHeight >= innerWidth) {
        // The width sets the limit for both sides, which suffices because the dialog is at least
        // as high as wide. For 6000 by 8000 and a 4:3 screen, w is 5400 and h 4050. With aspect
        // 0.5, h starts at 10800 and w shrinks to 2700.
        w = limit;
        h = w / aspect;
        while (h > limit) {
            w -= kShrinkStep;
            h = w / aspect;
        }
    } else {
        // Here the height leads: a 9000 by 6000 dialog with a 4:3 screen gives h 5400 and w 7200,
        // within the limit of 8400.
        h = innerHeight - kPictureMargin;
        w = h * aspect;
        while (w > limit) {
            h -= kShrinkStep;
            w = h * aspect;
        }
    }
    return {WholeLong((innerWidth - w) / 2), WholeLong((innerHeight - h) / 2), WholeLong(w), WholeLong(h)};
}

TwipsBox PlaceFormOnPicture(const TwipsBox& picture, double formLeft, double formTop, double formWidth,
                            double formHeight, double screenWidth, double screenHeight)
{
    // Keeps the divisions below from a zero divisor; the form becomes an empty rectangle at the
    // picture's corner.
    if (screenWidth <= 0 || screenHeight <= 0)
        return {picture.left, picture.top, 0, 0};
    return {picture.left + picture.width * formLeft * kTwipsPerFormPixel / screenWidth,
            picture.top + picture.height * formTop * kTwipsPerFormPixel / screenHeight,
            picture.width * formWidth * kTwipsPerFormPixel / screenWidth,
            picture.height * formHeight * kTwipsPerFormPixel / screenHeight};
}

FormPlace FormPlaceFromPicture(double rectangleLeft, double rectangleTop, const TwipsBox& picture,
                               double screenWidth, double screenHeight)
{
    // Rounding happens twice, to whole twips and then to pixels. 540 twips into a picture 5400
    // wide, for a screen of 15360, give 1536 twips, then 102.4, so 102 pixels.
    const double top = WholeLong((rectangleTop - picture.top) * (screenHeight / picture.height));
    const double left = WholeLong((rectangleLeft - picture.left) * (screenWidth / picture.width));
    return {static_cast<long>(WholeLong(left / kTwipsPerFormPixel)), static_cast<long>(WholeLong(top / kTwipsPerFormPixel))};
}

bool InsideDialog(double x, double y, double innerWidth, double innerHeight)
{
    return x >= 0 && x <= innerWidth && y >= 0 && y <= innerHeight;
}

}
