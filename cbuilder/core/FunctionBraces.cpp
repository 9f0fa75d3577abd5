// The closing brace of a function's body, found by counting braces outside
// comments and literals.
#include "FunctionBraces.h"

#include "DocumentManager.h"
#include "MemberInsertion.h"

namespace cbuilder {

namespace {

// Where the scan stands between lines: only a block comment goes on past a
// line's end (literals and line comments end with their line).
class BraceCounter {
public:
    // Counts the braces of one line; true once the body has closed.
    bool Scan(const std::string& text)
    {
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (inBlockComment_) {
                if (text.compare(at, 2, "*/") == 0) {
                    inBlockComment_ = false;
                    ++at;
                }
                continue;
            }
            const char c = text[at];
            if (text.compare(at, 2, "//") == 0)
                return false;
            if (text.compare(at, 2, "/*") == 0) {
                inBlockComment_ = true;
                ++at;
            } else if (c == '"' || c == '\'') {
                at = EndOfLiteral(text, at);
            } else if (c == '{') {
                ++depth_;
            } else if (c == '}' && depth_ > 0 && --depth_ == 0) {
                return true;
            }
        }
        return false;
    }

private:
    // The position of the quote that closes the literal opening at start, or
    // the line's end.
    static std::size_t EndOfLiteral(const std::string& text, std::size_t start)
    {
        const char quote = text[start];
        for (std::size_t at = start + 1; at < text.size(); ++at) {
            if (text[at] == '\\')
                ++at;
            else if (text[at] == quote)
                return at;
        }
        return text.size();
    }

    bool inBlockComment_ = false;
    int depth_ = 0;
};

} // namespace

std::optional<std::int32_t> FindClosingBraceLine(const std::function<std::string(std::int32_t)>& line,
                                                 std::int32_t start, std::int32_t limit)
{
    BraceCounter counter;
    for (std::int32_t number = start; number <= limit; ++number) {
        if (counter.Scan(line(number)))
            return number;
    }
    return std::nullopt;
}

std::optional<FunctionLines> FunctionBodyLines(ClassObject& cls, const std::string& name, Editor& editor)
{
    const std::int32_t first = LineOfFunction(cls, name);
    if (first == 0)
        return std::nullopt;
    const std::int32_t next = NextFunctionLine(cls, first);
    const std::int32_t limit = next == 0 ? editor.GetLineCount() : next - 1;
    const std::optional<std::int32_t> last =
        FindClosingBraceLine([&](std::int32_t line) { return editor.Line(line); }, first, limit);
    if (!last)
        return std::nullopt;
    for (std::int32_t line = first; line <= *last; ++line) {
        if (editor.Line(line).find("*/") != std::string::npos)
            return std::nullopt;
    }
    return FunctionLines{first, *last};
}

void CommentOut(Editor& editor, const FunctionLines& lines)
{
    editor.SetLine(lines.first, "/*" + editor.Line(lines.first));
    editor.SetLine(lines.last, editor.Line(lines.last) + "*/");
}

} // namespace cbuilder
