// The WHEN_COMMAND lines of a command dispatch block.
#include "MenuCommandBlock.h"

#include "UtilsText.h"

#include <string_view>

namespace cbuilder::codegen {

namespace {

// Finds, reads and writes the entries that tie a menu command to its handler, working on text
// alone and changing no file. The search matches a whole identifier within one line, the reader
// takes the handler's name from a line so found, and the writer adds a new entry at the end of a
// block. The writer does not look for an existing entry, so callers search first to avoid a
// duplicate.
constexpr std::string_view whenCommand = "WHEN_COMMAND(";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text of a line as the shared File object trims it: control characters
// become blanks, runs of blanks one blank, no blank at either end.
std::string CollapsedBlanks(const std::string& line)
{
    std::string collapsed;
    for (char c : line) {
        const char blankOr = static_cast<unsigned char>(c) < 32 ? ' ' : c;
        // A blank at the start or after another blank is dropped here, so at most one can remain
        // at the end.
        if (blankOr == ' ' && (collapsed.empty() || collapsed.back() == ' '))
            continue;
        collapsed += blankOr;
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    return collapsed;
}

} // namespace

bool IsWhenCommandFor(const std::string& line, const std::string& identifier)
{
    // An empty identifier would otherwise match an entry with nothing before its comma.
    if (identifier.empty())
        return false;
    // The search goes on after a mismatch, so a later entry on the same line is still found.
    for (auto at = line.find(whenCommand); at != std::string::npos; at = line.find(whenCommand, at + 1)) {
        std::size_t next = at + whenCommand.size();
        while (next < line.size() && IsBlank(line[next]))
            ++next;
        if (line.compare(next, identifier.size(), identifier) != 0)
            continue;
        next += identifier.size();
        while (next < line.size() && IsBlank(line[next]))
            ++next;
        // The comma must follow the identifier directly or after blanks; this keeps ID_FILE from
        // matching ID_FILE_OPEN.
        if (next < line.size() && line[next] == ',')
            return true;
    }
    return false;
}

std::string HandlerOfWhenCommand(const std::string& line)
{
    const std::string text = CollapsedBlanks(line);
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return {};
    const auto end = text.find_first_of(",)", comma + 1);
    // With neither "," nor ")" after the first comma, the rest of the line is taken.
    return TrimBlanks(std::string_view(text).substr(comma + 1, end == std::string::npos ? end : end - comma - 1));
}

std::string WithWhenCommand(const std::string& block, const std::string& identifier, const std::string& handler)
{
    std::string text = block;
    const auto end = text.find("END_PROCESS_MENU");
    if (end == std::string::npos)
        return text;
    // The indentation already before the end line now precedes the new entry, which gets one TAB
    // more; the TAB after the line break indents the end line again.
    text.insert(end, "\t" + std::string(whenCommand) + identifier + "," + handler + ")\r\n\t");
    return text;
}

} // namespace cbuilder::codegen
