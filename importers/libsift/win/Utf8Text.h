// The walker's texts are UTF-8; the system's are COM strings.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace velkast::libsift {

// A null BSTR gives an empty text.
std::string Utf8FromBstr(BSTR text);
// Takes the BSTR over: converts it and frees it.
std::string TakeUtf8(BSTR text);
// The same text in the system's ANSI code page.
std::string AnsiFromUtf8(const std::string& utf8);

} // namespace velkast::libsift
