/*
 * Derives the values for starting a program from its settings; nothing here starts a process.
 */
#include "RunStart.h"

#include "PathRules.h"

namespace tracewin {

unsigned long CreationFlags(bool debugChildren)
{
    return debugChildren ? kDebugWithChildren : kDebugProgramOnly;
}

std::wstring ExecCommandLine(const std::wstring& program, const std::wstring& parameters)
{
    // The search for a blank comes first: an empty program has none, so front() is not called on
    // an empty string.
    const bool quote = program.find(L' ') != std::wstring::npos && program.front() != L'"';
    std::wstring line = quote ? L"\"" + program + L"\"" : program;
    if (!parameters.empty())
        line += L" " + parameters;
    return line;
}

std::wstring RunFolder(const std::wstring& startupDir, const std::wstring& program)
{
    return startupDir.empty() ? ExtractPath(program) : startupDir;
}

} // namespace tracewin
