// A type library written with CreateTypeLib2, for what widl cannot write:
// parameters without names, and help texts holding characters outside
// ASCII.
#pragma once

#include <string>

namespace libsift_test {

// Writes the library to the path; false when it cannot.
bool WriteCreatedLibrary(const std::wstring& path);

} // namespace libsift_test
