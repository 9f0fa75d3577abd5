// A large type library, written with CreateTypeLib2: many dual-style
// interfaces with parameters of several kinds, and enums.
#pragma once

#include <string>

namespace libsift_bench {

// Writes the library; false when it cannot.
bool WriteLargeLibrary(const std::wstring& path, int interfaces, int functionsEach, int enums);

} // namespace libsift_bench
