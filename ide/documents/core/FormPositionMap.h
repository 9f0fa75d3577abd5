// The form position dialog's mapping between the screen and its picture of
// the screen, in twips: the picture fitted into the dialog with the screen's
// proportions, the designed form's rectangle on it, and the form's place
// read back from where the user dropped that rectangle. Form values are in
// pixels of 15 twips.
#pragma once

namespace velkast::documents {

constexpr double kTwipsPerFormPixel = 15;

struct TwipsBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The screen picture in the dialog's inner area: 600 twips narrower (or
// lower) than the area, shrunk in steps of 15 twips until it fits, centred;
// each value rounded to a whole twip.
TwipsBox FitScreenPicture(double innerWidth, double innerHeight, double screenWidth, double screenHeight);

// The form's rectangle on the picture, from its "(Left)", "(Top)", "(Width)"
// and "(Height)" in pixels.
TwipsBox PlaceFormOnPicture(const TwipsBox& picture, double formLeft, double formTop, double formWidth,
                            double formHeight, double screenWidth, double screenHeight);

// The form's "(Left)" and "(Top)" in pixels for the rectangle's corner.
struct FormPlace {
    long left = 0;
    long top = 0;
};
FormPlace FormPlaceFromPicture(double rectangleLeft, double rectangleTop, const TwipsBox& picture,
                               double screenWidth, double screenHeight);

// Whether a point lies in the dialog's inner area, edges included.
bool InsideDialog(double x, double y, double innerWidth, double innerHeight);

}
