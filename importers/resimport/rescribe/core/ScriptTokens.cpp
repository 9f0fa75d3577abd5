/*
 * Cuts one line into tokens in a single pass from left to right. LineTokens looks at the character
 * at its index and skips it, makes a mark of it, hands it to QuotedText or gathers a word up to
 * EndsWord. QuotedText moves the same index, so the scan goes on behind the text. Nothing is kept
 * between calls, so an unclosed text ends with its line.
 */
#include "ScriptTokens.h"

#include <cctype>

namespace velkast::rescribe {

namespace {

bool EndsWord(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == ',' || c == '{' || c == '}';
}

// The quoted text that starts at i (the quote); moves i past its closing
// quote. A backslash keeps the character after it in the text.
std::string QuotedText(std::string_view line, std::size_t& i)
{
    std::string text;
    ++i;
    while (i < line.size()) {
        const char c = line[i++];
        // The pair \" stays in the text as two characters and does not close it. A backslash at
        // the very end of the line is added by the last branch.
        if (c == '\\' && i < line.size()) {
            text += c;
            text += line[i++];
        } else if (c == '"') {
            if (i < line.size() && line[i] == '"') {
                text += '"';
                ++i;
            } else {
                break;
            }
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

std::vector<ScriptToken> LineTokens(std::string_view line)
{
    using Kind = ScriptToken::Kind;
    std::vector<ScriptToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '"') {
            tokens.push_back({Kind::text, QuotedText(line, i), {}});
        } else if (c == ',' || c == '{' || c == '}') {
            tokens.push_back({c == ',' ? Kind::comma : c == '{' ? Kind::openBrace : Kind::closeBrace, {c}, {}});
            ++i;
        } else {
            // The branches above must take each character EndsWord stops at; otherwise the word
            // would be empty, i would stay where it is and the loop would not end.
            const std::size_t start = i;
            while (i < line.size() && !EndsWord(line[i]))
                ++i;
            // L"text" is a wide text, the same for the parser.
            const std::string_view word = line.substr(start, i - start);
            if ((word == "L" || word == "l") && i < line.size() && line[i] == '"')
                tokens.push_back({Kind::text, QuotedText(line, i), {}});
            else
                tokens.push_back({Kind::word, std::string(word), Upper(word)});
        }
    }
    return tokens;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

} // namespace velkast::rescribe
