/*
 * Splits a script line into tokens, takes the first as the command and gives each of the others
 * both as text and as a typed value. Whether a token was quoted is remembered until typing,
 * because quotes force a text.
 */
#include "ScriptLine.h"

#include <cwctype>

namespace velkast::activex::axhost {

namespace {

struct Token {
    std::wstring text;
    bool quoted = false;
};

std::vector<Token> Tokens(const std::wstring& line)
{
    std::vector<Token> tokens;
    size_t position = 0;
    while (position < line.size()) {
        if (std::iswspace(line[position])) {
            ++position;
            continue;
        }
        Token token;
        if (line[position] == L'"') {
            token.quoted = true;
            // A backslash makes the next character literal, so \" does not end the text. Without a
            // closing quote the text runs to the end of the line.
            for (++position; position < line.size() && line[position] != L'"'; ++position) {
                if (line[position] == L'\\' && position + 1 < line.size())
                    ++position;
                token.text.push_back(line[position]);
            }
            ++position;
        } else {
            // Quotes matter only at the start of a token: ab"c d" gives the two words ab"c and d".
            while (position < line.size() && !std::iswspace(line[position]))
                token.text.push_back(line[position++]);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

com::Variant Typed(const Token& token)
{
    // Tested first, so that "12" and "true" in quotes stay texts.
    if (token.quoted)
        return com::Variant(std::wstring_view(token.text));
    if (token.text == L"true" || token.text == L"false")
        return com::Variant(token.text == L"true");
    wchar_t* end = nullptr;
    // Base 0 accepts prefixes: 0x10 is 16 and 010 is 8. The number must use up the whole token, so
    // 12abc stays a text.
    const long number = std::wcstol(token.text.c_str(), &end, 0);
    if (!token.text.empty() && end && *end == L'\0')
        return com::Variant(number);
    return com::Variant(std::wstring_view(token.text));
}

} // namespace

bool ParseScriptLine(const std::wstring& line, ScriptLine& parsed)
{
    const std::vector<Token> tokens = Tokens(line);
    if (tokens.empty() || tokens.front().text.starts_with(L"'") || tokens.front().text.starts_with(L"#"))
        return false;
    parsed = {tokens.front().text, {}, {}};
    // Both lists grow together, so an index means the same argument in each.
    for (size_t index = 1; index < tokens.size(); ++index) {
        parsed.words.push_back(tokens[index].text);
        parsed.arguments.push_back(Typed(tokens[index]));
    }
    return true;
}

} // namespace velkast::activex::axhost
