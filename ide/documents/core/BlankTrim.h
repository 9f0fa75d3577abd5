// Trimming of the blanks around a wide text.
#pragma once

#include <string>

namespace velkast::documents {

// The text without its leading and trailing spaces.
inline std::wstring TrimBlanks(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return L"";
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}
