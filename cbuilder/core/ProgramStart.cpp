// Starting the built program.
#include "ProgramStart.h"

#include "AnsiText.h"

namespace cbuilder {

namespace {

bool HoldsBlank(const std::string& text)
{
    return text.find(' ') != std::string::npos;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

std::string ProgramPath(const std::string& projectFolder, const std::string& program)
{
    const bool absolute = program.rfind("\\\\", 0) == 0 || (program.size() > 1 && program[1] == ':');
    if (absolute)
        return program;
    if (!projectFolder.empty() && projectFolder.back() != '\\')
        return projectFolder + "\\" + program;
    return projectFolder + program;
}

std::string ExecCommandLine(const std::string& program, const std::string& arguments)
{
    // A program in a folder whose name holds a blank would otherwise be cut
    // at the blank, and the system might start another program.
    std::string line = HoldsBlank(program) && program.front() != '"' ? Quoted(program) : program;
    if (!arguments.empty())
        line += " " + arguments;
    return line;
}

std::string DebuggerExecLine(const std::string& program, const std::string& debugger, std::string arguments)
{
    if (debugger.empty())
        return {};
    const std::string programWord = HoldsBlank(program) ? Quoted(program) : program;
    constexpr std::string_view placeholder = "%prg%";
    // The search goes on after the inserted program, whose name may hold
    // the placeholder itself.
    for (std::size_t at = FindIgnoringCase(arguments, placeholder); at != std::string::npos;
         at = FindIgnoringCase(arguments, placeholder, at + programWord.size()))
        arguments.replace(at, placeholder.size(), programWord);
    return Quoted(debugger) + " " + arguments;
}

} // namespace cbuilder
