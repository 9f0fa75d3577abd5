// The words of one resource script line. Blanks and TABs delimit words (and
// commas, when asked); a quoted text is one word, kept exactly with its
// quotes, its doubled quotes ("") and backslash escapes; comments ("//" to
// the end of the line, "/* ... */", possibly over several lines) hold no
// words. No placeholder character is involved, so a line may carry any byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::resources {

struct ScriptWords {
    std::vector<std::string> words;
    // The line ends inside a "/*" comment that a later line closes.
    bool commentOpen = false;
    // The last character of the line outside comments is a comma: the
    // statement goes on on the next line.
    bool endsWithComma = false;
};

// The most words kept of one line; the rest of a longer line is ignored.
constexpr std::size_t MaxWordsPerLine = 1024;

// Splits line; insideComment tells that the line starts inside a "/*" comment.
ScriptWords SplitScriptLine(std::string_view line, bool includeComma, bool insideComment);

} // namespace cbuilder::resources
