// The words by which the parser recognises the structure of each language.
#include "WordTables.h"

#include "Enumerations.h"

namespace codescan {

namespace {

// Fills one word table for the brace languages and one for Basic, which WordTableFor hands out by
// reference. IsSeparator works apart from them and gives the same answer for every language.
WordTable BraceLanguageTable()
{
    WordTable table;
    table.lineComment = "//";
    table.blockCommentStart = "/*";
    table.blockCommentEnd = "*/";
    table.stringDelimiter = "\"";
    table.characterDelimiter = "'";
    table.blockStart = "{";
    table.blockEnd = "}";
    table.classWord = "class";
    table.scopeWords[0] = {"private", PRIVATE_SCOPE};
    table.scopeWords[1] = {"protected", PROTECTED_SCOPE};
    table.scopeWords[2] = {"public", PUBLIC_SCOPE};
    return table;
}

// Block comment, character and block words stay empty here.
WordTable BasicTable()
{
    WordTable table;
    table.lineComment = "'";
    table.stringDelimiter = "\"";
    table.classWord = "class";
    table.scopeWords[0] = {"Private", PRIVATE_SCOPE};
    // "Friend" takes the protected scope, as it does in StripScopeWord of the statement rules; the
    // two must agree.
    table.scopeWords[1] = {"Friend", PROTECTED_SCOPE};
    table.scopeWords[2] = {"Public", PUBLIC_SCOPE};
    table.endOfProcedureWords[0] = "End Function";
    table.endOfProcedureWords[1] = "End Sub";
    table.procedureWords[0] = "Function";
    table.procedureWords[1] = "Sub";
    table.variableWords[0] = "Dim";
    table.variableWords[1] = "As";
    return table;
}

} // namespace

const WordTable& WordTableFor(long language)
{
    // Built on the first call and then shared, so callers may keep the reference.
    static const WordTable braceLanguage = BraceLanguageTable();
    static const WordTable basic = BasicTable();
    static const WordTable none;
    switch (language) {
    case LANGUAGE_C:
    case LANGUAGE_JAVA:
        return braceLanguage;
    case LANGUAGE_BASIC:
        return basic;
    default:
        return none;
    }
}

bool IsSeparator(char c)
{
    // Without the cast, code 128 would be negative where char is signed and never match.
    const auto code = static_cast<unsigned char>(c);
    return (code >= 32 && code <= 47) || (code >= 58 && code <= 63) ||
           (code >= 91 && code <= 96 && code != 95) || (code >= 123 && code <= 128);
}

} // namespace codescan
