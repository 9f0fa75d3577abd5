/*
 * Converts between COM strings, UTF-8 and the ANSI code page, going through UTF-16 where neither
 * side is wide. Each conversion calls the system twice, first to measure and then to fill.
 */
#include "Utf8Text.h"

namespace velkast::libsift {

std::string Utf8FromBstr(BSTR text)
{
    // SysStringLen gives 0 for null and counts embedded null characters, which the explicit length
    // then carries through.
    const int length = static_cast<int>(SysStringLen(text));
    if (length == 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string TakeUtf8(BSTR text)
{
    std::string utf8 = Utf8FromBstr(text);
    // The caller must not use or free text afterwards.
    SysFreeString(text);
    return utf8;
}

std::string AnsiFromUtf8(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

} // namespace velkast::libsift
