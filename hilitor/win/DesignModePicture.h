// DesignModePicture: what the editor shows in its container's design mode,
// where it has no window and no engine: its background with its name.
#pragma once

#include "LineRecord.h"

#include <windows.h>

namespace velkast::hilitor {

// Fills the bounds with the back colour and centres "Hilitor ActiveX" on one
// line in the fore colour and font (none: the context's current font).
void PaintDesignModePicture(HDC dc, const RECT& bounds, HFONT font, Colour foreColour, Colour backColour);

}  // namespace velkast::hilitor
