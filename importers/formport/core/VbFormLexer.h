// VbFormLexer: the longest-match lexer of a Visual Basic form's text, read
// from memory. It skips blanks, tabs, line ends, "'" comments and lines that
// start with "#", counts lines and columns, and copies each token's text into
// a text buffer that starts at 100 characters and doubles when full.
#pragma once

#include "VbFormTokens.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace formport {

// The text buffer could not grow to hold a token; what() is the lexer's
// message, "lex text buffer overflow (<size>)".
class LexBufferOverflow : public std::runtime_error {
public:
    explicit LexBufferOverflow(std::size_t size);
    // The size the buffer had when it could not grow.
    std::size_t size;
};

class VbFormLexer {
public:
    static constexpr std::size_t kInitialBufferSize = 100;

    // bufferLimit caps the text buffer; a token that would need more throws
    // LexBufferOverflow, as a failed allocation does.
    explicit VbFormLexer(std::string_view input, std::size_t bufferLimit = SIZE_MAX);

    // The next token's number (a VbFormToken or a character code); 0 at the
    // end of the input.
    int Next();

    // The text of the last token as it stands in the input.
    const std::string& Text() const { return text_; }
    // A STRING without its first and last character (doubled quotes stay).
    std::string StringValue() const;
    // An INTEGER as a C atol of its text, or its hexadecimal digits; both
    // wrap to 32 bits.
    std::int32_t IntegerValue() const;
    // A FLOAT as a C atof of its text.
    double FloatValue() const;
    // A FRXOFFSET's hexadecimal digits, wrapped to 32 bits.
    std::uint32_t OffsetValue() const;

    // Where the lexer stands: lines count from 1; columns from 0, a tab
    // moving to the next multiple of 8.
    unsigned Line() const { return line_; }
    unsigned Column() const { return column_; }
    // Raised by each Begin, lowered by each End.
    int Nesting() const { return nesting_; }

private:
    void SkipIgnored();
    void Consume(std::size_t length);
    // Lengths of the match of each kind of token at the current position
    // (0 for none).
    std::size_t FloatLength() const;
    std::size_t IntegerLength() const;
    std::size_t OffsetLength() const;
    std::size_t IdentLength() const;
    std::size_t StringLength() const;
    std::size_t GuidLength() const;
    std::size_t NumberRunLength() const;
    void Keep(std::size_t length);

    std::string_view input_;
    std::size_t position_ = 0;
    unsigned line_ = 1;
    unsigned column_ = 0;
    int nesting_ = 0;
    int token_ = kEndOfInput;
    std::string text_;
    std::size_t bufferSize_ = kInitialBufferSize;
    std::size_t bufferLimit_;
};

} // namespace formport
