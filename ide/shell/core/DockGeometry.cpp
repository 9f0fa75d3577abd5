// Rounding of twips into pixels.
#include "DockGeometry.h"

#include <cmath>

namespace velkast::shell {

long RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double result = floor;
    // 2.5 has the even floor 2 and stays there, 3.5 goes up to 4, and -2.5 has the odd floor -3
    // and goes up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0))
        result = floor + 1;
    return static_cast<long>(result);
}

long TwipsToPixels(double twips, double twipsPerPixel)
{
    // A scale of zero or less gives 0 instead of a division.
    return twipsPerPixel > 0 ? RoundHalfEven(twips / twipsPerPixel) : 0;
}

}
