/*
 * Evaluates a condition in two passes: the text is cut into words and operators, then a recursive
 * descent parser computes the value straight from the tokens, without building a tree. Each
 * grammar level calls the next tighter one, from || down to a single word, and all of them share
 * one position in the token list. An empty optional means that the text is no condition; it
 * travels up through the levels to the caller, which answers false. The value of a symbol goes
 * through the same two passes in a parser of its own.
 */
#include "ConditionExpression.h"

#include "RcNumber.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace velkast::rescribe {

namespace {

// A symbol whose value holds symbols is evaluated again; deeper than this
// it is taken to loop.
constexpr int MaximumNesting = 32;
// Operators and parentheses nested deeper than this make no condition.
constexpr int MaximumDepth = 256;

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Words (symbols and numbers) and operators; nothing when the text holds a
// character no condition may.
std::optional<std::vector<std::string>> Tokens(std::string_view text)
{
    // Two-character operators stand before their one-character beginnings, because the first match
    // wins: with "<" first, "<=" would become "<" and a "=" that no entry matches.
    static const char* const operators[] = {"||", "&&", "==", "!=", "<=", ">=", "<", ">", "!", "(", ")"};
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        if (IsWordCharacter(text[i])) {
            const std::size_t start = i;
            while (i < text.size() && IsWordCharacter(text[i]))
                ++i;
            tokens.emplace_back(text.substr(start, i - start));
            continue;
        }
        const char* matched = nullptr;
        for (const char* op : operators)
            if (text.substr(i).starts_with(op)) {
                matched = op;
                break;
            }
        if (!matched)
            return std::nullopt;
        tokens.emplace_back(matched);
        i += std::string_view(matched).size();
    }
    return tokens;
}

class ConditionParser {
public:
    ConditionParser(std::vector<std::string> tokens, const ScriptMacros& macros, int nesting)
        : tokens_(std::move(tokens)), macros_(macros), nesting_(nesting)
    {
    }

    // The value of the whole text; nothing when it is no condition.
    std::optional<long long> Value()
    {
        // Or stops at the first token it cannot use, so leftover tokens show that the text is no
        // condition: "1 2" stops at position 1 of 2.
        std::optional<long long> value = Or();
        if (position_ != tokens_.size())
            return std::nullopt;
        return value;
    }

private:
    bool Take(const char* token)
    {
        if (position_ < tokens_.size() && tokens_[position_] == token) {
            ++position_;
            return true;
        }
        return false;
    }

    std::optional<long long> Or()
    {
        std::optional<long long> value = And();
        while (value && Take("||")) {
            // The right side is parsed even when the left already decides, since its tokens must
            // be consumed; "1 || )" is therefore no condition rather than true.
            const std::optional<long long> right = And();
            value = right ? std::optional<long long>(*value || *right) : std::nullopt;
        }
        return value;
    }

    std::optional<long long> And()
    {
        std::optional<long long> value = Comparison();
        while (value && Take("&&")) {
            const std::optional<long long> right = Comparison();
            value = right ? std::optional<long long>(*value && *right) : std::nullopt;
        }
        return value;
    }

    std::optional<long long> Comparison()
    {
        std::optional<long long> value = Unary();
        // All six comparisons share one level and group from the left: "3 > 2 > 1" becomes 1 > 1,
        // which is 0.
        for (;;) {
            if (!value || position_ >= tokens_.size())
                return value;
            const std::string op = tokens_[position_];
            if (op != "==" && op != "!=" && op != "<" && op != ">" && op != "<=" && op != ">=")
                return value;
            ++position_;
            const std::optional<long long> right = Unary();
            if (!right)
                return std::nullopt;
            value = op == "==" ? *value == *right
                  : op == "!=" ? *value != *right
                  : op == "<"  ? *value < *right
                  : op == ">"  ? *value > *right
                  : op == "<=" ? *value <= *right
                               : *value >= *right;
        }
    }

    std::optional<long long> Unary()
    {
        // Both "!" and "(" lead back through here, so this one counter bounds how deep the parser
        // recurses on the call stack.
        if (depth_ >= MaximumDepth)
            return std::nullopt;
        ++depth_;
        std::optional<long long> value;
        if (Take("!")) {
            value = Unary();
            // No value stays no value: negated to true, an unreadable operand would make the
            // condition hold.
            if (value)
                value = !*value;
        } else {
            value = Primary();
        }
        --depth_;
        return value;
    }

    std::optional<long long> Primary()
    {
        if (Take("(")) {
            const std::optional<long long> value = Or();
            return value && Take(")") ? value : std::nullopt;
        }
        if (position_ >= tokens_.size() || !IsWordCharacter(tokens_[position_][0]))
            return std::nullopt;
        const std::string word = tokens_[position_++];
        if (word == "defined")
            return Defined();
        if (std::isdigit(static_cast<unsigned char>(word[0]))) {
            const std::optional<std::uint32_t> number = RcNumberValue(word);
            return number ? std::optional<long long>(*number) : std::nullopt;
        }
        return SymbolValue(word);
    }

    std::optional<long long> Defined()
    {
        const bool parenthesised = Take("(");
        if (position_ >= tokens_.size() || !IsWordCharacter(tokens_[position_][0]))
            return std::nullopt;
        // Asks only whether the name is present, so a macro with parameters or an empty value
        // counts as defined although it evaluates to 0.
        const bool defined = macros_.count(tokens_[position_++]) != 0;
        if (parenthesised && !Take(")"))
            return std::nullopt;
        return defined;
    }

    std::optional<long long> SymbolValue(const std::string& symbol)
    {
        const auto found = macros_.find(symbol);
        if (found == macros_.end() || found->second.functionLike || found->second.value.empty())
            return 0;
        if (nesting_ >= MaximumNesting)
            return std::nullopt;
        std::optional<std::vector<std::string>> tokens = Tokens(found->second.value);
        if (!tokens)
            return std::nullopt;
        // The symbol's text is reduced to one number before the outer expression goes on. The new
        // parser takes over the nesting count, so "#define A A" ends with no value instead of
        // recursing for ever.
        return ConditionParser(std::move(*tokens), macros_, nesting_ + 1).Value();
    }

    std::vector<std::string> tokens_;
    const ScriptMacros& macros_;
    int nesting_;
    int depth_ = 0;
    std::size_t position_ = 0;
};

} // namespace

bool ConditionHolds(std::string_view condition, const ScriptMacros& macros)
{
    std::optional<std::vector<std::string>> tokens = Tokens(condition);
    if (!tokens)
        return false;
    const std::optional<long long> value = ConditionParser(std::move(*tokens), macros, 0).Value();
    return value && *value != 0;
}

} // namespace velkast::rescribe
