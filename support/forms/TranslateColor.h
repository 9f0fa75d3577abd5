// Colours as the forms name them: a plain RGB colour, or a system colour as
// 0x80000000 + its index (&H80000004 is the menu colour).
#pragma once

#include <windows.h>

namespace velkast::forms {

// A colour or a system colour (0x80000000 + index) as a plain colour.
COLORREF TranslateColor(long color);

}
