// Calls of the Scanrep server's dual interfaces: a failing call becomes the
// run-time error of the error convention, with the description the object
// gave (through its error information) or the caller's own text; ANSI
// arguments are handed over as writable, zero-ended copies.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace cbuilder::win {

void CheckScanrepCall(HRESULT result, const std::string& what);

inline std::string AnsiCopy(std::string_view text)
{
    return std::string(text);
}

} // namespace cbuilder::win
