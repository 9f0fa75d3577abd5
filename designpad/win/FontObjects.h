// Font objects for automation clients made from the form model's font
// descriptions, and descriptions read back from a client's font object.
#pragma once

#include "ComPtr.h"
#include "FontDescription.h"

#include <optional>

namespace designpad::win {

// The font, its height in screen pixels converted to points.
velkast::com::ComPtr<IDispatch> MakeFontObject(const FontDescription& font);
// The description of a font object; nothing when the object is not a font.
std::optional<FontDescription> DescribeFont(IDispatch* object);

} // namespace designpad::win
