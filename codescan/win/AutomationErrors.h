// Turns what the project model throws into the automation errors its callers
// receive, so that every COM member of CodeScan fails the same way.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <stdexcept>
#include <string>

namespace codescan::win {

// An error that a late-bound callee (an enumeration sink, an editor object)
// raised to us; it travels through the model and reaches our caller unchanged.
class AutomationError : public std::runtime_error {
public:
    AutomationError(HRESULT result, const std::wstring& description)
        : std::runtime_error("automation error"), result_(result), description_(description)
    {
    }
    HRESULT result() const { return result_; }
    const std::wstring& description() const { return description_; }

private:
    HRESULT result_;
    std::wstring description_;
};

// Called inside a catch block: reports the exception in flight as the
// member's error information and answers its HRESULT.
HRESULT ReportCurrentException(REFIID interfaceId, const wchar_t* source);

// Runs a member's body, which answers an HRESULT, and turns an escaping
// exception into a reported automation error.
template <class Body>
HRESULT CallGuarded(REFIID interfaceId, const wchar_t* source, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return ReportCurrentException(interfaceId, source);
    }
}

} // namespace codescan::win
