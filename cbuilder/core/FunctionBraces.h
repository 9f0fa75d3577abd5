// Finding where a member function's body ends in an implementation file, to
// comment it out: the brace that closes the first "{" from the function's
// first line, looked for only up to a line limit (the class's next member,
// or the file's end), so that commenting a function out never takes code
// that is not its own. Braces in comments, string and character literals do
// not count.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace cbuilder {

class ClassObject;
class Editor;

// Line (from 1) of the closing brace of the body that opens at or after
// line start; nullopt when the body does not close by line limit.
std::optional<std::int32_t> FindClosingBraceLine(const std::function<std::string(std::int32_t)>& line,
                                                 std::int32_t start, std::int32_t limit);

// The lines a member function takes, from its first line to its closing brace.
struct FunctionLines {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// The lines of the class's member function of that name in the editor's
// implementation file; its body must close before the class's next member
// function (or by the file's end). nullopt when there is no such function,
// when its body does not close there, or when it holds "*/", which would end
// the comment that takes it out.
std::optional<FunctionLines> FunctionBodyLines(ClassObject& cls, const std::string& name, Editor& editor);

// Puts the lines inside one block comment.
void CommentOut(Editor& editor, const FunctionLines& lines);

} // namespace cbuilder
