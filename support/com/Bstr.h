// Bstr: owns one BSTR, and the conversions between COM strings and the ANSI
// bytes that the system keeps its texts in.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>
#include <string_view>
#include <utility>

namespace velkast::com {

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text);
    Bstr(const Bstr& other);
    Bstr(Bstr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
    ~Bstr() { SysFreeString(value_); }

    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(value_, other.value_);
        return *this;
    }

    // Adopts a BSTR the caller owns (an out parameter filled by a call).
    static Bstr Attach(BSTR value);
    // A COM string holding the ANSI bytes converted from the system code page.
    static Bstr FromAnsi(std::string_view ansi);

    BSTR Get() const { return value_; }
    BSTR Detach() { return std::exchange(value_, nullptr); }
    BSTR* Receive();
    bool IsNull() const { return value_ == nullptr; }
    std::wstring_view View() const { return {value_ ? value_ : L"", SysStringLen(value_)}; }

private:
    BSTR value_ = nullptr;
};

// The bytes of a COM string in the system's ANSI code page; a null string
// gives an empty text.
std::string AnsiFromWide(std::wstring_view text);
inline std::string AnsiFromBstr(BSTR text)
{
    return AnsiFromWide({text ? text : L"", SysStringLen(text)});
}
std::wstring WideFromAnsi(std::string_view ansi);

// A COM string's characters; a null string gives an empty text.
inline std::wstring WideFromBstr(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

} // namespace velkast::com
