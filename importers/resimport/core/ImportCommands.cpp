#include "ImportCommands.h"

namespace velkast::resimport {

std::string ScriptFolder(const std::string& scriptPath)
{
    const std::size_t separator = scriptPath.rfind('\\');
    return separator == std::string::npos ? std::string() : scriptPath.substr(0, separator);
}

std::string RcCommandLine(const std::string& compiledFile, const std::string& scriptPath)
{
    return "RC /fo \"" + compiledFile + "\" /i Debug /i Release \"" + scriptPath + "\"";
}

std::string QuotedArgument(const std::string& text)
{
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

std::string FormportCommandLine(const std::string& installDir, const std::string& vbFile,
                                const std::string& formFile, const std::string& className)
{
    return QuotedArgument(installDir + "\\formport.exe") + " " + QuotedArgument(vbFile) + " " +
           QuotedArgument(formFile) + " " + QuotedArgument(className);
}

} // namespace velkast::resimport
