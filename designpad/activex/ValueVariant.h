// The form model's values and the VARIANTs of hosted controls: fonts and
// pictures as their objects, numbers and texts as they are, anything else
// through the platform's conversion to a string.
#pragma once

#include "Variant.h"

#include "Value.h"

#include <optional>

namespace designpad::win {

// The value of a variant; a font or picture object becomes its description
// or its saved bytes, a null object a null value, any other object nothing.
std::optional<Value> ValueOfVariant(const VARIANT& variant);
// The variant of a value: fonts and pictures as new objects (dispatch).
velkast::com::Variant VariantOfValue(const Value& value);

// The picture object's bytes as it saves itself to a stream, keeping its
// original format; nothing when it cannot save.
std::optional<Picture> SavedPicture(IUnknown* object);

} // namespace designpad::win
