// A text file as lines that keep their own ends, so that it can be written
// back byte for byte. A line ends at CR LF, at a lone CR or at a lone LF; the
// last line may have no end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::resources {

struct TextLine {
    std::string text;   // without its end
    std::string end;    // "\r\n", "\r", "\n" or "" (a last line without one)
};

std::vector<TextLine> SplitTextLines(std::string_view bytes);

// The end new lines of the text get: the end of its first line that has one;
// CR LF when none has.
std::string DominantLineEnd(const std::vector<TextLine>& lines);

} // namespace cbuilder::resources
