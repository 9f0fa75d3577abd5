// The Build pane's lines that carry values.
#include "BuildPaneLines.h"

#include "AnsiText.h"
#include "UtilsPaths.h"

#include <cstdio>

namespace cbuilder {

// Builds the Build pane's text lines from their values and returns them without printing; file
// names lose their folder and program names are upper-cased.
std::string ConfigurationFrameLine(const std::string& configuration)
{
    return "--------------- " + configuration + " ---------------";
}

std::string CompileFrameLine(const std::string& configuration, const std::string& fileName)
{
    return "--------------- " + configuration + " - Compiling " + ExtractFilename(fileName, false) +
           " --------------";
}

std::string ExecutingLine(const std::string& commandLine)
{
    return "---> Executing " + commandLine + " <---";
}

std::string ExitCodeLine(std::int32_t exitCode, const std::string& program)
{
    // Eight hexadecimal digits and the terminating zero fit exactly: -1 prints as FFFFFFFF.
    char hex[9] = {};
    std::snprintf(hex, sizeof hex, "%X", static_cast<std::uint32_t>(exitCode));
    return "Process exit code is " + std::string(hex) + " - can not start " + UpperCase(program);
}

} // namespace cbuilder
