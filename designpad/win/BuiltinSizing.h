// The built-in kinds that fit their own size while they are drawn: a
// ComboBox kept one text line high, a ListBox a whole number of lines, a
// Label with AutoSize its caption's size, an Image (and a Generic control
// with a picture) scaled to the picture when ImageScale asks for it.
#pragma once

#include "BuiltinControlSite.h"

#include <windows.h>

#include <optional>

namespace designpad::win {

// The size the site wants, measured with the font selected into dc;
// nothing when the kind keeps whatever size it has.
std::optional<Point> WantedSize(HDC dc, BuiltinControlSite& site);

} // namespace designpad::win
