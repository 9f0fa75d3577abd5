// The quick test for a text in a file's bytes.
#include "TextPresence.h"

#include <algorithm>
#include <functional>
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

// A searcher that skips ahead by the last character of each window looks at
// a small part of the bytes only; files are searched whole, so that counts.
template <class Hash, class Equal>
bool Occurs(std::string_view fileBytes, std::string_view text, Hash hash, Equal equal)
{
    const std::boyer_moore_horspool_searcher searcher(text.begin(), text.end(), hash, equal);
    return std::search(fileBytes.begin(), fileBytes.end(), searcher) != fileBytes.end();
}

}

bool TextMayOccur(std::string_view fileBytes, std::string_view text, bool matchCase)
{
    // A blank in the text may stand for part of a TAB, which the editor
    // expands into four of them: the bytes cannot tell.
    if (text.empty() || text.find(' ') != std::string_view::npos)
        return true;
    if (matchCase)
        return Occurs(fileBytes, text, std::hash<char>(), std::equal_to<char>());
    if (!IsAscii(text))
        return true;
    return Occurs(fileBytes, text, [](char c) { return std::hash<char>()(LowerAscii(c)); },
                  [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

}
