// Where and how a code snippet goes into the function at the caret: which
// function that is, the declarations of its parameters, the text a private
// parse reads to learn the function's variables before the caret, and the
// code put at the caret.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::codegen {

// A member function of a class of the file, by its positions (from 1).
struct FunctionStart {
    std::int32_t classIndex = 0;
    std::int32_t functionIndex = 0;
    std::int32_t line = 0;
};

struct FunctionAtCaret {
    bool found = false;
    FunctionStart function;    // the last function starting before the caret
    std::int32_t endLine = 0;  // the first start at or after the caret, 100000 when none
};

// The function the caret is in: the last one that starts before the caret
// line. A function starting on the caret line is the next one, so the
// caret on a function's first line belongs to the function before it.
FunctionAtCaret FindFunction(std::int32_t caretLine, const std::vector<FunctionStart>& functions);

// "(int a, char* b)" -> "int a;\r\nchar* b;\r\n": one declaration per parameter.
std::string GetFuncParams(std::string_view params);

// The function's opening line: from its start line to the caret line, the
// first line holding "{"; 0 when there is none.
std::int32_t FunctionOpeningLine(const std::function<std::string(std::int32_t)>& lineAt, std::int32_t startLine,
                                 std::int32_t caretLine);

// The text the private parse reads: the parameter declarations, a line end,
// the function's lines after its opening line up to the one before the
// caret, and a line end.
std::string FunctionScanText(const std::string& parameterDeclarations,
                             const std::function<std::string(std::int32_t)>& lineAt, std::int32_t openingLine,
                             std::int32_t caretLine);

// What replaces the selection at the caret.
std::string SnippetAtCaret(const std::string& code);

} // namespace cbuilder::codegen
