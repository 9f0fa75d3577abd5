// Splitting the IDE's command line and rebuilding file names with blanks.
#include "CommandLine.h"

#include <algorithm>
#include <cctype>

namespace velkast::shell {

namespace {

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A Windows name is lower-cased, as the association hands names in any case.
// A Unix name (a path starting with "/", which the IDE maps to its Windows
// name through Wine) keeps its case: the Linux file system tells names apart
// by it, and a lower-cased path names another file or none.
std::string ArgumentName(const std::string& argument, bool unixName)
{
    return unixName ? argument : LowerCase(argument);
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}

std::vector<std::string> SplitCommandLine(const std::string& text, size_t maxArgs)
{
    std::vector<std::string> args(1);
    bool open = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            open = false;
            continue;
        }
        if (!open) {
            if (args.size() - 1 == maxArgs)
                break;
            args.emplace_back();
            open = true;
        }
        args.back() += c;
    }
    return args;
}

CommandLinePlan PlanCommandLine(const std::string& text, const FileExistsCheck& fileExists)
{
    CommandLinePlan plan;
    const std::vector<std::string> args = SplitCommandLine(text);
    if (args.size() == 1) {
        plan.noArguments = true;
        return plan;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].empty())
            continue;
        const bool unixName = args[i].front() == '/';
        std::string name = ArgumentName(args[i], unixName);
        bool exists = fileExists(name);
        while (!exists && i + 1 < args.size()) {
            name += ' ' + ArgumentName(args[++i], unixName);
            exists = fileExists(name);
        }
        if (EndsWith(LowerCase(name), ".vkp"))
            plan.opens.push_back({name, true});
        else if (exists)
            plan.opens.push_back({name, false});
    }
    return plan;
}

}
