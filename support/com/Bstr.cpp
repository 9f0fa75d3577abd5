/*
 * Allocates, copies and frees COM strings and converts text to and from the system's ANSI code
 * page, with lengths carried explicitly.
 */
#include "Bstr.h"

#include <windows.h>

namespace velkast::com {

Bstr::Bstr(std::wstring_view text)
    : value_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
}

// Copies by stored length, so embedded nulls survive, and a null string stays null.
Bstr::Bstr(const Bstr& other)
    : value_(other.value_ ? SysAllocStringLen(other.value_, SysStringLen(other.value_)) : nullptr)
{
}

Bstr Bstr::Attach(BSTR value)
{
    Bstr result;
    result.value_ = value;
    return result;
}

Bstr Bstr::FromAnsi(std::string_view ansi)
{
    return Bstr(WideFromAnsi(ansi));
}

BSTR* Bstr::Receive()
{
    // The callee overwrites the pointer without freeing it, so the old string has to go first.
    SysFreeString(std::exchange(value_, nullptr));
    return &value_;
}

std::string AnsiFromWide(std::wstring_view text)
{
    // The conversion call treats a length of 0 as an error, so empty text returns early.
    if (text.empty())
        return {};
    const int wideLength = static_cast<int>(text.size());
    // The first call only measures; with an explicit length no terminator is counted.
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string ansi(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), wideLength, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

std::wstring WideFromAnsi(std::string_view ansi)
{
    if (ansi.empty())
        return {};
    const int ansiLength = static_cast<int>(ansi.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), ansiLength, nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), ansiLength, wide.data(), size);
    return wide;
}

} // namespace velkast::com
