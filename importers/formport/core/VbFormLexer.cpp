// The lexer's token rules. Each rule measures its match at the current
// position; the longest wins, and of equal matches the keyword, then FLOAT,
// INTEGER, FRXOFFSET, IDENT, STRING and GUID in that order.
#include "VbFormLexer.h"

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace formport {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Expects a character that IsHexDigit accepts. Small letters stand above capitals in ASCII, so the
// test for 'a' tells them apart.
unsigned HexDigitValue(char c)
{
    if (IsDigit(c))
        return static_cast<unsigned>(c - '0');
    if (c >= 'a')
        return static_cast<unsigned>(c - 'a' + 10);
    return static_cast<unsigned>(c - 'A' + 10);
}

bool IsNumberRunChar(char c)
{
    return IsDigit(c) || c == '+' || c == '-';
}

// "+" may start an IDENT but not a number, so +5 comes out as an IDENT.
bool IsIdentFirst(char c)
{
    return IsLetter(c) || c == '%' || c == '.' || c == '^' || c == '_' || c == '}' || c == '+' || c == '{';
}

bool IsIdentNext(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '%' || c == '+' || c == '.' || c == '^' || c == '_' || c == '{'
        || c == '}';
}

bool IsGuidChar(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || c == '-';
}

constexpr std::array<std::pair<std::string_view, int>, 7> kKeywords = {{
    {"VERSION", kVersion},
    {"Begin", kBegin},
    {"End", kEnd},
    {"BeginProperty", kBeginProperty},
    {"EndProperty", kEndProperty},
    {"Object", kObject},
    {"Font", kFont},
}};

// Compares the whole word and its case: "begin" and "Begins" stay IDENTs.
int KeywordOf(std::string_view word)
{
    for (const auto& [text, token] : kKeywords)
        if (word == text)
            return token;
    return kIdent;
}

// Stops at the first character that is no hexadecimal digit, so the closing "&" of an INTEGER does
// no harm. High digits fall off: 100000001 gives 1.
std::uint32_t HexValue(std::string_view digits)
{
    std::uint32_t value = 0;
    for (char c : digits) {
        if (!IsHexDigit(c))
            break;
        value = value * 16 + HexDigitValue(c);
    }
    return value;
}

} // namespace

LexBufferOverflow::LexBufferOverflow(std::size_t bufferSize)
    : std::runtime_error("lex text buffer overflow (" + std::to_string(bufferSize) + ")")
    , size(bufferSize)
{
}

// Keeps only a view of the input, so the text must outlive the lexer.
VbFormLexer::VbFormLexer(std::string_view input, std::size_t bufferLimit)
    : input_(input)
    , bufferLimit_(bufferLimit)
{
    text_.reserve(kInitialBufferSize);
}

int VbFormLexer::Next()
{
    SkipIgnored();
    if (position_ >= input_.size()) {
        text_.clear();
        return token_ = kEndOfInput;
    }
    struct Match {
        std::size_t length;
        int token;
    };
    // In the order that breaks ties; the keywords are found among the IDENTs.
    const std::array<Match, 6> matches = {{
        {FloatLength(), kFloat},
        {IntegerLength(), kInteger},
        {OffsetLength(), kFrxOffset},
        {IdentLength(), kIdent},
        {StringLength(), kString},
        {GuidLength(), kGuid},
    }};
    // The fallback is the single character under its own code, taken when no rule matches.
    Match best {1, static_cast<unsigned char>(input_[position_])};
    // A rule's match of one character replaces the fallback, whose code is below 256, but not an
    // earlier rule's equal match. At 12.5 FLOAT measures 4 and beats INTEGER's 2.
    for (const Match& match : matches)
        if (match.length > 0 && (match.length > best.length || (best.token < 256 && match.length == best.length)))
            best = match;
    // Must come before Consume, which moves the position the text is copied from, and before
    // KeywordOf, which reads the copy.
    Keep(best.length);
    if (best.token == kIdent)
        best.token = KeywordOf(text_);
    if (best.token == kBegin)
        ++nesting_;
    else if (best.token == kEnd)
        --nesting_;
    Consume(best.length);
    return token_ = best.token;
}

void VbFormLexer::SkipIgnored()
{
    while (position_ < input_.size()) {
        const char c = input_[position_];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            Consume(1);
        } else if (c == '\'' || (c == '#' && column_ == 0)) {
            // Stops before the line end, which the next round consumes: that sets the column to 0,
            // so a "#" starting the following line is seen as a comment too.
            std::size_t end = input_.find('\n', position_);
            Consume((end == std::string_view::npos ? input_.size() : end) - position_);
        } else {
            return;
        }
    }
}

void VbFormLexer::Consume(std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        const char c = input_[position_++];
        if (c == '\n') {
            ++line_;
            column_ = 0;
        } else if (c == '\t') {
            // From column 3 a tab leads to 8, from column 8 to 16.
            column_ = (column_ / 8 + 1) * 8;
        } else {
            ++column_;
        }
    }
}

// The token's text goes into the buffer, which doubles until it holds the
// text and its terminating zero.
void VbFormLexer::Keep(std::size_t length)
{
    // A token of 99 characters fits the first 100; one of 100 needs 101 with its zero and doubles
    // the size to 200.
    while (length + 1 > bufferSize_) {
        // Compared with half the limit so that the doubling cannot overflow, even when the limit
        // is SIZE_MAX.
        if (bufferSize_ > bufferLimit_ / 2)
            throw LexBufferOverflow(bufferSize_);
        try {
            text_.reserve(bufferSize_ * 2);
        } catch (const std::bad_alloc&) {
            throw LexBufferOverflow(bufferSize_);
        } catch (const std::length_error&) {
            throw LexBufferOverflow(bufferSize_);
        }
        bufferSize_ *= 2;
    }
    text_.assign(input_.substr(position_, length));
}

// A run of digits, "+" and "-" that starts with a digit or "-".
std::size_t VbFormLexer::NumberRunLength() const
{
    // Signs may also stand inside the run: 3-4 is one run of three characters.
    if (!IsDigit(input_[position_]) && input_[position_] != '-')
        return 0;
    std::size_t end = position_;
    while (end < input_.size() && IsNumberRunChar(input_[end]))
        ++end;
    return end - position_;
}

std::size_t VbFormLexer::FloatLength() const
{
    std::size_t end = position_ + NumberRunLength();
    if (end >= input_.size() || input_[end] != '.')
        return 0;
    const std::size_t digits = ++end;
    while (end < input_.size() && IsDigit(input_[end]))
        ++end;
    // A digit must follow the point: "12." is no FLOAT, and INTEGER takes the 12.
    if (end == digits)
        return 0;
    if (end < input_.size()) {
        const char suffix = input_[end];
        if (suffix == 'F' || suffix == 'L' || suffix == 'f' || suffix == 'l')
            ++end;
    }
    return end - position_;
}

// The hexadecimal form needs its closing "&": &HFF& measures 5, while &HFF gives 0 and its "&"
// becomes a token of its own.
std::size_t VbFormLexer::IntegerLength() const
{
    if (input_.substr(position_).starts_with("&H")) {
        std::size_t end = position_ + 2;
        while (end < input_.size() && IsHexDigit(input_[end]))
            ++end;
        if (end == position_ + 2 || end >= input_.size() || input_[end] != '&')
            return 0;
        return end + 1 - position_;
    }
    return NumberRunLength();
}

// The colon counts in the length, so :001A measures 5. A colon without a hexadecimal digit after
// it is left as a single character.
std::size_t VbFormLexer::OffsetLength() const
{
    if (input_[position_] != ':')
        return 0;
    std::size_t end = position_ + 1;
    while (end < input_.size() && IsHexDigit(input_[end]))
        ++end;
    return end == position_ + 1 ? 0 : end - position_;
}

std::size_t VbFormLexer::IdentLength() const
{
    if (!IsIdentFirst(input_[position_]))
        return 0;
    std::size_t end = position_ + 1;
    while (end < input_.size() && IsIdentNext(input_[end]))
        ++end;
    return end - position_;
}

// A string keeps to its line. Its longest match ends at the last quote that
// can close it: in """ the first two quotes are an empty string.
std::size_t VbFormLexer::StringLength() const
{
    if (input_[position_] != '"')
        return 0;
    // Stays 0 until a closing quote is met, so an unclosed string yields just its opening quote as
    // a character. In "a""b" it is 3 at the second quote and 6 at the last.
    std::size_t longest = 0;
    std::size_t at = position_ + 1;
    while (at < input_.size() && input_[at] != '\n' && input_[at] != '\r') {
        if (input_[at] == '"') {
            longest = at + 1 - position_;
            if (at + 1 < input_.size() && input_[at + 1] == '"') {
                at += 2;
                continue;
            }
            return longest;
        }
        ++at;
    }
    return longest;
}

// The dash is what tells a GUID from an IDENT, which may hold braces but no dash: {12} is an
// IDENT, while {12-34} is a GUID of 7 characters against an IDENT of 3. Only capital hexadecimal
// letters count.
std::size_t VbFormLexer::GuidLength() const
{
    if (input_[position_] != '{')
        return 0;
    std::size_t end = position_ + 1;
    bool dash = false;
    while (end < input_.size() && IsGuidChar(input_[end]))
        dash = input_[end++] == '-' || dash;
    if (!dash || end >= input_.size() || input_[end] != '}')
        return 0;
    return end + 1 - position_;
}

std::string VbFormLexer::StringValue() const
{
    // Without two characters to drop, the length below would wrap.
    if (text_.size() < 2)
        return std::string();
    return text_.substr(1, text_.size() - 2);
}

std::int32_t VbFormLexer::IntegerValue() const
{
    std::string_view text = text_;
    if (text.starts_with("&H"))
        return static_cast<std::int32_t>(HexValue(text.substr(2)));
    std::size_t at = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        at = 1;
    }
    // Unsigned, so that a long number wraps with defined behaviour: 4294967297 gives 1. For -5 the
    // subtraction gives 0xFFFFFFFB, which is -5 as a signed value.
    std::uint32_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        value = value * 10 + static_cast<std::uint32_t>(text[at] - '0');
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

// strtod stops at the suffix, so 1.5F gives 1.5. It expects the decimal point of the current C
// locale.
double VbFormLexer::FloatValue() const
{
    return std::strtod(text_.c_str(), nullptr);
}

// For use after a FRXOFFSET only: the first character is dropped as the colon, and substr throws
// on an empty text.
std::uint32_t VbFormLexer::OffsetValue() const
{
    return HexValue(std::string_view(text_).substr(1));
}

} // namespace formport
