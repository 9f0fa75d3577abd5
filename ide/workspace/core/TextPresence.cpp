// The quick test for a text in a file's bytes.
#include "TextPresence.h"

#include <algorithm>
#include <string>

namespace velkast::workspace {

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}

bool TextMayOccur(std::string_view fileBytes, std::string_view text, bool matchCase)
{
    if (text.empty())
        return true;
    if (matchCase)
        return fileBytes.find(text) != std::string_view::npos;
    if (!IsAscii(text))
        return true;
    std::string lowerText(text);
    std::transform(lowerText.begin(), lowerText.end(), lowerText.begin(), LowerAscii);
    // Looks for the first character in either case, then compares the rest.
    const char first = lowerText[0];
    const char firstUpper = static_cast<char>(first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first);
    for (std::size_t at = 0; at + lowerText.size() <= fileBytes.size(); ++at) {
        const char c = fileBytes[at];
        if (c != first && c != firstUpper)
            continue;
        if (std::equal(lowerText.begin(), lowerText.end(), fileBytes.begin() + at,
                       [](char wanted, char seen) { return wanted == LowerAscii(seen); }))
            return true;
    }
    return false;
}

}
