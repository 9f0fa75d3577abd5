// The token numbers of the Visual Basic form lexer. A character that starts
// no other token is returned as its own character code, and 0 ends the input.
#pragma once

namespace formport {

enum VbFormToken : int {
    kEndOfInput = 0,
    kFloat = 257,
    kInteger = 258,
    kFrxOffset = 259,
    kIdent = 260,
    kString = 261,
    kGuid = 262,
    kVersion = 263,
    kBegin = 264,
    kEnd = 265,
    kBeginProperty = 266,
    kEndProperty = 267,
    kObject = 268,
    kFont = 269,
};

} // namespace formport
