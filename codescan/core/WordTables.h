// The words by which the parser recognises comments, literals, blocks,
// classes, scopes, procedures and variables in each language.
#pragma once

#include <cstdint>
#include <string>

namespace codescan {

struct ScopeWord {
    std::string word;
    std::int16_t scope = 0;
};

struct WordTable {
    std::string lineComment;
    std::string blockCommentStart;
    std::string blockCommentEnd;
    std::string stringDelimiter;
    std::string characterDelimiter;
    std::string blockStart;
    std::string blockEnd;
    std::string classWord;
    ScopeWord scopeWords[3];
    std::string endOfProcedureWords[2];
    std::string procedureWords[2];
    std::string variableWords[2];
};

// The table of C and C++, Java or Basic; every other language gets empty
// words. The tables are made once and live as long as the program.
const WordTable& WordTableFor(long language);

// Whether the byte separates words: codes 32 to 47, 58 to 63, 91 to 96
// except the underscore, and 123 to 128.
bool IsSeparator(char c);

} // namespace codescan
