/*
 * Builds the texts of the command lines and takes such lines apart, by string work alone: no
 * program is started here and no file looked up.
 */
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
        // Backslashes are held back until the next character shows what they mean: before a quote
        // they are doubled and one more escapes the quote, so a\"b becomes a\\\"b; before another
        // character they stay as they are.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

std::string ProgramOfCommandLine(const std::string& commandLine)
{
    std::size_t start = commandLine.find_first_not_of(" \t");
    if (start == std::string::npos)
        return std::string();
    if (commandLine[start] == '"') {
        const std::size_t close = commandLine.find('"', start + 1);
        // Without a closing quote the rest of the line counts as the program.
        return commandLine.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
    }
    const std::size_t end = commandLine.find_first_of(" \t", start);
    return commandLine.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool IsBareProgramName(const std::string& program)
{
    // The colon catches a drive without a backslash, as in C:rc.exe.
    return program.find_first_of("\\/:") == std::string::npos;
}

std::string FormportCommandLine(const std::string& installDir, const std::string& vbFile,
                                const std::string& formFile, const std::string& className)
{
    return QuotedArgument(installDir + "\\formport.exe") + " " + QuotedArgument(vbFile) + " " +
           QuotedArgument(formFile) + " " + QuotedArgument(className);
}

} // namespace velkast::resimport
