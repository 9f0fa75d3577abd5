// The words of a resource script's statements, one line at a time: quoted
// texts, commas, braces, and words (everything else between blanks, so that
// "WS_CHILD|WS_VISIBLE" is one word and "-1" another).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkast::rescribe {

struct ScriptToken {
    enum class Kind { word, text, comma, openBrace, closeBrace };
    Kind kind = Kind::word;
    // A word as written; a quoted text without its quotes, "" standing for
    // one quote.
    std::string value;
    // A word in upper case, as keywords are compared; "" for the others.
    std::string keyword;

    bool Is(Kind other) const { return kind == other; }
};

std::vector<ScriptToken> LineTokens(std::string_view line);

// The word in upper case (ASCII letters only), as keywords are compared
// and as the compiler stores names.
std::string Upper(std::string_view text);

} // namespace velkast::rescribe
