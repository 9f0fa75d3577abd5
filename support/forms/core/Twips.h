// Twips, the device-independent unit in which windows are laid out: 1440 to
// the logical inch, turned into pixels by the screen's logical resolution.
#pragma once

namespace velkast::forms {

constexpr int kTwipsPerInch = 1440;

// Pixels for a length in twips at dotsPerInch, rounded to the nearest pixel.
constexpr int TwipsToPixels(double twips, int dotsPerInch)
{
    const double pixels = twips * dotsPerInch / kTwipsPerInch;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

constexpr double PixelsToTwips(int pixels, int dotsPerInch)
{
    return static_cast<double>(pixels) * kTwipsPerInch / dotsPerInch;
}

// Twips per pixel at dotsPerInch (15 at the usual 96).
constexpr double TwipsPerPixel(int dotsPerInch)
{
    return static_cast<double>(kTwipsPerInch) / dotsPerInch;
}

}
