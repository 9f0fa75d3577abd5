// Upper-casing of texts: ANSI ones as file names and keys are compared, and
// wide ones as the user's typed keys are matched.
#pragma once

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <string>

namespace velkast::documents {

inline std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

inline std::wstring UpperCase(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

}
