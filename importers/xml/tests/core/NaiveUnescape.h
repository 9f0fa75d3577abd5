// The un-escape passes done the slow way: every search begins again at the
// start of the text after each replacement. The sweep must give the same.
#pragma once

#include "TransformTextUnescape.h"

#include <string>

namespace velkast::xml::testing {

inline void UnescapeByRestarting(std::string& text, UnescapePasses passes)
{
    static const char* const patterns[][2] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"\r\r", "\r"},
    };
    const int count = passes == UnescapePasses::EntitiesOnly ? 5 : 6;
    for (int pass = 0; pass < count; ++pass) {
        const std::string pattern = patterns[pass][0];
        for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern))
            text.replace(at, pattern.size(), patterns[pass][1]);
    }
}

} // namespace velkast::xml::testing
