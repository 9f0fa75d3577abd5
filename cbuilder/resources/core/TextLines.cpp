// Splitting a text into lines that keep their ends.
#include "TextLines.h"

namespace cbuilder::resources {

// Cuts a text into lines without losing a byte: joining each text and end in order gives the input
// back. A text that closes with a line end gets no extra empty line, and an empty text gives no
// lines.
std::vector<TextLine> SplitTextLines(std::string_view bytes)
{
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back(TextLine{std::string(bytes.substr(start)), ""});
            break;
        }
        // CR LF must count as one end, or its LF would add an empty line.
        const std::size_t endLength = bytes.substr(stop, 2) == "\r\n" ? 2 : 1;
        lines.push_back(TextLine{std::string(bytes.substr(start, stop - start)),
                                 std::string(bytes.substr(stop, endLength))});
        start = stop + endLength;
    }
    return lines;
}

std::string DominantLineEnd(const std::vector<TextLine>& lines)
{
    for (const TextLine& line : lines)
        if (!line.end.empty())
            return line.end;
    return "\r\n";
}

} // namespace cbuilder::resources
