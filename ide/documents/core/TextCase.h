// Upper-casing of ANSI texts, as file names and keys are compared.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace velkast::documents {

inline std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}
