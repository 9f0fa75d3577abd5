#include "TransformTextUnescape.h"

#include <string_view>

namespace velkast::xml {

namespace {

struct Replacement {
    std::string_view pattern;
    std::string_view replacement;
};

constexpr Replacement Passes[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"\r\r", "\r"},
};

// One pass in a single sweep. The text is copied onto itself, and whenever
// what was written so far ends in the pattern, that end becomes the
// replacement. A replacement can only complete a new occurrence with the
// text after it (its first character is the pattern's first one), so
// finding occurrences by their end gives the same text as starting again at
// the beginning after each replacement. Every replacement is shorter than
// its pattern, so the written part never overtakes the part still to read.
void ReplaceUntilNoneLeft(std::string& text, const Replacement& pass)
{
    const size_t patternLength = pass.pattern.size();
    size_t written = 0;
    for (size_t read = 0; read < text.size(); ++read) {
        text[written++] = text[read];
        if (written >= patternLength &&
            std::string_view(text).substr(written - patternLength, patternLength) == pass.pattern) {
            written -= patternLength;
            text.replace(written, pass.replacement.size(), pass.replacement);
            written += pass.replacement.size();
        }
    }
    text.resize(written);
}

} // namespace

void UnescapeTransformText(std::string& text, UnescapePasses passes)
{
    const size_t count = passes == UnescapePasses::EntitiesOnly ? 5 : 6;
    for (size_t pass = 0; pass < count; ++pass)
        ReplaceUntilNoneLeft(text, Passes[pass]);
}

} // namespace velkast::xml
