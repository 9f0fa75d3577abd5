// The pieces of text the code generators put together: placeholders
// replaced in one pass, and names of the programmer's database made safe for
// the place they are written to, so that no name changes what the generated
// text means.
#pragma once

#include <string>

namespace tabulo {

// The line end of every generated text.
inline constexpr wchar_t kNewLine[] = L"\r\n";

// Every occurrence of placeholder in text, as it stands, replaced from left
// to right; a replacement that holds the placeholder is inserted once.
std::wstring ReplacePlaceholder(const std::wstring& text, const std::wstring& placeholder,
                                const std::wstring& replacement);

// The characters of name as the inside of a C++ string literal: "\", the
// double quote, "?" and control characters escaped, and "%" written as an
// octal escape so that no later placeholder replacement reaches into it.
std::wstring CppLiteralBody(const std::wstring& name);
// name as a whole C++ string literal, double quotes included.
std::wstring CppLiteral(const std::wstring& name);

// name inside a "//" comment: control characters become blanks.
std::wstring CommentText(const std::wstring& name);

// name as a value of a form file line: CR and LF as the form file stores
// them in a value (0xFE and 0xFD), other control characters as blanks.
std::wstring FormValueText(const std::wstring& name);

// Whole numbers as the generators write them: decimal, no blanks.
std::wstring Decimal(long value);

} // namespace tabulo
