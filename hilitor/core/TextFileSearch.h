// The lines of a file's text in which the editor finds a text: what an
// editor loaded with the file finds when its Find runs downwards from the
// top, again from the start of the line after each match, one match per line.
// Find in files takes its hits from here without loading the file into an
// editor, and so finds exactly what the editor would.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkast::hilitor {

struct FoundLine {
    int line = 0;       // 1-based
    std::string text;   // the line as the editor holds it: TABs expanded, line ends and control codes trimmed
};

// None when the editor would refuse the file for its number of lines.
std::optional<std::vector<FoundLine>> FindLinesInFileText(std::string_view bytes, std::string_view findString,
                                                          bool matchWhole, bool matchCase);

}  // namespace velkast::hilitor
