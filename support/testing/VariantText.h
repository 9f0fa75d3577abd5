// A variant's value as a test compares it: as text, with booleans as True
// or False and a by-reference variant read through.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

namespace velkast::testing {

// "" when the value has no text form.
std::wstring TextOf(const VARIANT& value);

} // namespace velkast::testing
