// The IDE's command line: splitting it into arguments and rebuilding the file
// names that blanks cut into several arguments.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velkast::shell {

// Splits text at blanks and tabs. Element 0 is always empty, elements 1..n are
// the arguments; only the first maxArgs are kept. Quotation marks are plain
// characters.
std::vector<std::string> SplitCommandLine(const std::string& text, size_t maxArgs = 10);

struct CommandLineOpen {
    std::string name;  // lower-cased
    bool project;      // ends ".vkp": opened as a project, existing or not
};

struct CommandLinePlan {
    bool noArguments = false;             // the association is registered instead
    std::vector<CommandLineOpen> opens;   // in command-line order
};

using FileExistsCheck = std::function<bool(const std::string& name)>;

// What the command line opens: each name lower-cased; a missing name is joined
// with the next arguments (one blank between) until a file of the joined name
// exists or the arguments run out. Names ending ".vkp" go to the project road;
// others open only when the file exists.
CommandLinePlan PlanCommandLine(const std::string& text, const FileExistsCheck& fileExists);

}
