// Where and how a code snippet goes into the function at the caret.
#include "SnippetInsertion.h"

namespace cbuilder::codegen {

namespace {

// Locates the function around the caret and prepares the text needed to place a snippet there.
// FindFunction picks the function from a list of starts, FunctionOpeningLine finds its brace, and
// FunctionScanText joins the declarations from GetFuncParams with the body lines before the caret.
// Lines count from 1, which leaves 0 free to mean that no opening line was found. Source lines
// come through a callback, so the code needs no editor of its own.
constexpr std::int32_t noEndLine = 100000;

std::string_view TrimmedView(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

FunctionAtCaret FindFunction(std::int32_t caretLine, const std::vector<FunctionStart>& functions)
{
    FunctionAtCaret result;
    result.endLine = noEndLine;
    // Line 0 rather than 1: a function on the file's first line is found too.
    std::int32_t startLine = 0;
    // The list may be in any order, since each start either lowers the end or raises the start.
    // With starts at 40, 5 and 20 and the caret on 25, the function is the one at 20 and the end
    // line is 40.
    for (const FunctionStart& function : functions) {
        if (function.line >= caretLine) {
            if (function.line < result.endLine)
                result.endLine = function.line;
        } else if (function.line > startLine) {
            startLine = function.line;
            result.found = true;
            result.function = function;
        }
    }
    return result;
}

std::string GetFuncParams(std::string_view params)
{
    std::string_view inner = TrimmedView(params);
    if (!inner.empty() && inner.back() == ')')
        inner.remove_suffix(1);
    if (!inner.empty() && inner.front() == '(')
        inner.remove_prefix(1);
    inner = TrimmedView(inner);
    std::string declarations;
    while (!inner.empty()) {
        // For the last piece the comma is npos, and substr then takes all that is left.
        const std::size_t comma = inner.find(',');
        const std::string_view piece = TrimmedView(inner.substr(0, comma));
        // "(void)", "..." and empty pieces declare no variable, so they add no line.
        if (!piece.empty() && piece != "void" && piece != "...")
            declarations += std::string(piece) + ";\r\n";
        if (comma == std::string_view::npos)
            break;
        inner.remove_prefix(comma + 1);
    }
    return declarations;
}

std::int32_t FunctionOpeningLine(const std::function<std::string(std::int32_t)>& lineAt, std::int32_t startLine,
                                 std::int32_t caretLine)
{
    // The caret line is searched too. A brace found there leaves FunctionScanText no body lines to
    // add.
    for (std::int32_t line = startLine; line <= caretLine; ++line)
        if (lineAt(line).find('{') != std::string::npos)
            return line;
    return 0;
}

std::string FunctionScanText(const std::string& parameterDeclarations,
                             const std::function<std::string(std::int32_t)>& lineAt, std::int32_t openingLine,
                             std::int32_t caretLine)
{
    std::string text = parameterDeclarations + "\r\n";
    if (openingLine > 0)
        for (std::int32_t line = openingLine + 1; line < caretLine; ++line)
            text += lineAt(line) + "\r\n";
    return text + "\r\n";
}

std::string SnippetAtCaret(const std::string& code)
{
    return "\r\n" + code + "\r\n";
}

} // namespace cbuilder::codegen
