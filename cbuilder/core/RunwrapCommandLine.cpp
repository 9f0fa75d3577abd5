// The command line between the console runner and Runwrap.
#include "RunwrapCommandLine.h"

#include <algorithm>
#include <cctype>

namespace cbuilder {

// The double quotes are exchanged one for one, so the command keeps its length and later stands
// last, with nothing to mark its end. Folder "C:\B", event 412 and command cl "a b.c" give
// "C:\B\Runwrap.exe" 412 cl a b.c, with character 174 on both sides of a b.c. The folder comes
// without a final backslash, as one is added here.
std::string RunwrapCommandLine(const std::string& builderFolder, std::uint64_t stopEvent,
                               const std::string& command)
{
    std::string carried = command;
    std::replace(carried.begin(), carried.end(), '"', runwrapQuote);
    return "\"" + builderFolder + "\\Runwrap.exe\" " + std::to_string(stopEvent) + " " + carried;
}

namespace {

// The position just after the program name at the start of a command line.
std::size_t AfterProgramName(const std::string& commandLine)
{
    // An opening quote without a closing one takes the whole line, so the reader then finds no
    // digits and answers nothing.
    if (!commandLine.empty() && commandLine[0] == '"') {
        const std::size_t closing = commandLine.find('"', 1);
        return closing == std::string::npos ? commandLine.size() : closing + 1;
    }
    const std::size_t blank = commandLine.find_first_of(" \t");
    return blank == std::string::npos ? commandLine.size() : blank;
}

std::size_t SkipBlanks(const std::string& text, std::size_t position)
{
    const std::size_t next = text.find_first_not_of(" \t", position);
    return next == std::string::npos ? text.size() : next;
}

} // namespace

std::optional<RunwrapRequest> ReadRunwrapCommandLine(const std::string& commandLine)
{
    std::size_t position = SkipBlanks(commandLine, AfterProgramName(commandLine));
    const std::size_t digitsStart = position;
    RunwrapRequest request;
    // The cast is needed because isdigit is undefined for negative values, which a signed char can
    // hold.
    while (position < commandLine.size() && std::isdigit(static_cast<unsigned char>(commandLine[position]))) {
        request.stopEvent = request.stopEvent * 10 + static_cast<unsigned>(commandLine[position] - '0');
        ++position;
    }
    // At least one digit and exactly one blank must come before the command. Further blanks belong
    // to the command and are kept.
    if (position == digitsStart || position >= commandLine.size() || commandLine[position] != ' ')
        return std::nullopt;
    request.command = commandLine.substr(position + 1);
    if (request.command.empty())
        return std::nullopt;
    std::replace(request.command.begin(), request.command.end(), runwrapQuote, '"');
    return request;
}

} // namespace cbuilder
