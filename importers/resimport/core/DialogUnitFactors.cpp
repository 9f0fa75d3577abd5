#include "DialogUnitFactors.h"

#include "DialogPlatform.h"

#include <cstdint>

namespace velkast::resimport {

namespace {

// A logical font holds 31 characters of its face name.
constexpr std::size_t FaceNameCapacity = 31;

const int AlphabetLetters = 26;

} // namespace

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

DialogUnitFactors SystemFontFactors(DialogPlatform& platform)
{
    const DialogBaseUnits units = platform.BaseUnits();
    return {units.horizontal / 4.0f, units.vertical / 8.0f};
}

// The average character width is half the width of the 52 letters over 26,
// rounded up; twice that over 8 is the width over 4. The height over 8 is
// twice the height over 16.
DialogUnitFactors ComputeFontUnits(DialogPlatform& platform, const std::string& faceName, int pointSize)
{
    DialogFont font;
    font.height = -MulDiv(pointSize, platform.LogPixelsY(), 72);
    font.weight = 400;
    font.faceName = faceName.substr(0, FaceNameCapacity);
    const std::optional<FontMeasure> measure = platform.MeasureFont(font);
    if (!measure)
        return SystemFontFactors(platform);
    const int doubleAverageWidth = ((measure->alphabetWidth / AlphabetLetters) + 1) / 2 * 2;
    return {doubleAverageWidth / 8.0f, 2 * measure->characterHeight / 16.0f};
}

} // namespace velkast::resimport
