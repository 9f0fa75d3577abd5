// The resource compiler's command line turned into the cross windres's.
#include "RcCommandLine.h"

#include "ShellWords.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace velkast::toolbridge {

namespace {

std::string WithSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A sign alone is a word, not an option, so ReadOption can count on at least one character of name
// after the sign.
bool IsOption(const std::string& argument)
{
    return argument.size() > 1 && (argument[0] == '/' || argument[0] == '-');
}

// The folder part of a path with slashes; "." for a bare file name.
std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // The slash stays when it ends a root: "C:/app.rc" has it at 2 and gives "C:/", since "C:"
    // alone would mean the drive's current folder, and "/app.rc" gives "/" instead of an empty
    // path. "C:/p/app.rc" gives "C:/p".
    return slash == 0 || (slash == 2 && path[1] == ':') ? path.substr(0, slash + 1) : path.substr(0, slash);
}

std::string CompiledNameOf(const std::string& script)
{
    std::size_t dot = script.find_last_of('.');
    std::size_t slash = script.find_last_of('/');
    // A dot before the last slash belongs to a folder: in "dir.x/script" the dot is at 3 and the
    // slash at 5, so ".res" is added to the whole name and replaces nothing.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return script + ".res";
    return script.substr(0, dot) + ".res";
}

WindresCommand Refused(std::string error)
{
    // The arguments stay empty, so a refused line never yields half a windres command.
    WindresCommand command;
    command.error = std::move(error);
    return command;
}

struct RcOptions {
    std::string output;
    std::string script;
    std::vector<std::string> includeFolders;
    std::vector<std::string> passed; // options windres takes as they are
    bool useIncludeVariable = true;
};

// The options that take a value, with the windres option each becomes ("" for
// those handled apart).
struct ValueOption {
    const char* name;
    const char* windresOption;
};
// ReadOption matches these lower-case names as prefixes and in this order, so no name may be the
// beginning of a later one. The "=" at the end lets the value be glued on as one word.
const ValueOption valueOptions[] = {
    {"fo", ""}, {"i", ""}, {"d", "--define="}, {"u", "--undefine="}, {"l", "--language="}, {"c", "--codepage="},
};

// Reads one option at arguments[index], moving index past its value.
std::string ReadOption(const std::vector<std::string>& arguments, std::size_t& index, RcOptions& options)
{
    // Only the name is compared in lower case; the value is cut from the argument itself, so
    // folders and symbols keep their case.
    const std::string name = Lowercase(std::string_view(arguments[index]).substr(1));
    // The options without a value must match whole: "/verbose" is refused as unknown, not read as
    // /v.
    if (name == "r")
        return {};
    if (name == "v") {
        options.passed.push_back("--verbose");
        return {};
    }
    if (name == "x") {
        options.useIncludeVariable = false;
        return {};
    }
    for (const ValueOption& option : valueOptions) {
        const std::size_t length = std::char_traits<char>::length(option.name);
        if (name.compare(0, length, option.name) != 0)
            continue;
        // The 1 skips the sign: "-FOout\a.res" matches "fo" with length 2, so the value starts at
        // 3 and is "out\a.res".
        std::string value = arguments[index].substr(1 + length);
        if (value.empty()) {
            if (index + 1 == arguments.size())
                return "rc: option " + arguments[index] + " needs a value";
            // index is the caller's loop counter, so moving it here keeps the value from being
            // read again as the script.
            value = arguments[++index];
        }
        const std::string_view optionName = option.name;
        if (optionName == "fo")
            options.output = WithSlashes(value);
        else if (optionName == "i")
            options.includeFolders.push_back(WithSlashes(value));
        else
            options.passed.push_back(option.windresOption + value);
        return {};
    }
    return "rc: unknown option " + arguments[index];
}

} // namespace

WindresCommand WindresArgumentsForRc(const std::vector<std::string>& rcArguments, std::string_view includeVariable)
{
    RcOptions options;
    for (std::size_t index = 0; index < rcArguments.size(); ++index) {
        if (IsOption(rcArguments[index])) {
            if (std::string error = ReadOption(rcArguments, index, options); !error.empty())
                return Refused(error);
        } else if (options.script.empty()) {
            options.script = WithSlashes(rcArguments[index]);
        } else {
            return Refused("rc: more than one resource script: " + rcArguments[index]);
        }
    }
    if (options.script.empty())
        return Refused("rc: no resource script given");
    // Decided after the whole line is read, so /x counts wherever it stands, and the variable's
    // folders come after those of /i.
    if (options.useIncludeVariable)
        for (const std::string& folder : SplitFolderList(includeVariable))
            options.includeFolders.push_back(WithSlashes(folder));
    options.includeFolders.push_back(FolderOf(options.script));

    WindresCommand command;
    command.output = options.output.empty() ? CompiledNameOf(options.script) : options.output;
    std::vector<std::string>& arguments = command.arguments;
    arguments = options.passed;
    for (const std::string& folder : options.includeFolders)
        arguments.push_back("--include-dir=" + folder);
    arguments.insert(arguments.end(), {"--input-format=rc", "--output-format=res", "--input=" + options.script,
                                       "--output=" + command.output});
    return command;
}

} // namespace velkast::toolbridge
