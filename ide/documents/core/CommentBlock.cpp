// Line by line commenting of a selection.
#include "CommentBlock.h"

namespace velkast::documents {

// Adds or strips the token line by line, with a temporary line end so that every line is handled
// alike. With the token ' the text "a", CR-LF, "b" becomes "'a", CR-LF, "'b"; an empty selection
// becomes a single token.
std::string CommentBlock(const std::string& selText, const std::string& token, bool bComment)
{
    static const std::string kLineEnd = "\r\n";
    std::string text = selText;
    const bool endedByLineEnd = text.size() >= 2 && text.compare(text.size() - 2, 2, kLineEnd) == 0;
    if (!endedByLineEnd)
        text += kLineEnd;
    std::string result;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find(kLineEnd, start);
        std::string line = text.substr(start, end - start);
        if (bComment)
            line = token + line;
        else if (!token.empty() && line.compare(0, token.size(), token) == 0)
            line.erase(0, token.size());
        result += line + kLineEnd;
        start = end + kLineEnd.size();
    }
    // Takes off the line end that was added above, so the selection keeps its unended last line.
    if (!endedByLineEnd)
        result.resize(result.size() - kLineEnd.size());
    return result;
}

}
