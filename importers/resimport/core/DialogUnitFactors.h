// Pixels per dialog unit, as the system's dialog manager measures them: a
// quarter of the dialog font's average character width across, an eighth
// of its character height down.
#pragma once

#include <string>

namespace velkast::resimport {

class DialogPlatform;

struct DialogUnitFactors {
    float horizontal = 0;
    float vertical = 0;
};

// A dialog without a font of its own is laid out in the system font,
// whose dialog base units measure four and eight dialog units.
DialogUnitFactors SystemFontFactors(DialogPlatform& platform);

// The factors of the font a dialog names (ComputeFontUnits); the system
// font's when that font cannot be created.
DialogUnitFactors ComputeFontUnits(DialogPlatform& platform, const std::string& faceName, int pointSize);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when
// c is 0 (the Windows MulDiv).
int MulDiv(int a, int b, int c);

} // namespace velkast::resimport
