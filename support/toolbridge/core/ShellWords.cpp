// How the tool bridge writes a Linux command for /bin/sh.
#include "ShellWords.h"

namespace velkast::toolbridge {

namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAbsoluteAt(std::string_view text, std::size_t at)
{
    return text.size() >= at + 3 && IsLetter(text[at]) && text[at + 1] == ':' &&
           (text[at + 2] == '\\' || text[at + 2] == '/');
}

} // namespace

std::string QuoteForShell(std::string_view word)
{
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::size_t WindowsPathStart(std::string_view argument)
{
    if (IsAbsoluteAt(argument, 0))
        return 0;
    // A short option glued to its path (-IC:\x, -LC:\x, -oC:\x).
    if (argument.size() > 1 && argument[0] == '-' && IsLetter(argument[1]) && IsAbsoluteAt(argument, 2))
        return 2;
    // A long option or a make variable with a path as its value.
    std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos && IsAbsoluteAt(argument, equals + 1))
        return equals + 1;
    return std::string_view::npos;
}

std::vector<std::string> SplitFolderList(std::string_view list)
{
    std::vector<std::string> folders;
    while (!list.empty()) {
        std::size_t end = list.find(';');
        std::string_view folder = list.substr(0, end);
        if (!folder.empty())
            folders.emplace_back(folder);
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
    return folders;
}

} // namespace velkast::toolbridge
