// The command lines of the build commands.
#include "BuildCommandLines.h"

#include "UtilsText.h"

namespace cbuilder {

std::string MakeCommandLine(const std::string& makeCommand, const std::string& configuration,
                            const std::string& target)
{
    std::string line = makeCommand + " cfg=\"" + configuration + "\"";
    if (!target.empty())
        line += " " + target;
    return line;
}

std::string CompileCommandLine(const std::string& compilerFile, const std::string& compilerCommandLine,
                               const std::string& projectName, const std::string& tempDir,
                               const std::string& sourceFile)
{
    std::string line = compilerFile + " " + compilerCommandLine;
    // The search goes on after each inserted text, so a project name that
    // holds the placeholder itself is put in once.
    Replace(line, "$(PROJNAME)", projectName);
    Replace(line, "$(INTDIR)", tempDir);
    return line + " \"" + sourceFile + "\"";
}

} // namespace cbuilder
