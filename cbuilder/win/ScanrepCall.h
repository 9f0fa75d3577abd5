// Calls of the Scanrep server's dual interfaces: a failing call becomes the
// run-time error of the error convention, with the description the object
// gave (through its error information) or the caller's own text; ANSI
// arguments are handed over as writable, zero-ended copies. The thread's
// error information is cleared before each call, so that a description left
// by an earlier failure (one a caller tolerated) is never taken for the
// failure of this call.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace cbuilder::win {

void ForgetErrorInfo();
void CheckScanrepResult(HRESULT result, const std::string& what);

template <typename Call>
void CheckScanrepCall(Call&& call, const std::string& what)
{
    ForgetErrorInfo();
    CheckScanrepResult(call(), what);
}

inline std::string AnsiCopy(std::string_view text)
{
    return std::string(text);
}

} // namespace cbuilder::win
