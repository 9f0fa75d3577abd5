// The shell script through which the tool bridge runs one Linux tool.
#include "BridgeScript.h"

#include "ShellWords.h"

namespace velkast::toolbridge {

namespace {

std::string LinuxFolderList(const std::string& windowsList, const UnixPathOf& unixPath)
{
    std::string list;
    for (const std::string& folder : SplitFolderList(windowsList)) {
        if (!list.empty())
            list += ':';
        // A folder without a Linux path stays in the list as it was written.
        list += unixPath(folder).value_or(folder);
    }
    return list;
}

} // namespace

const std::vector<std::string>& PassedVariables()
{
    static const std::vector<std::string> names = {"MAKE_MODE",          "Include",           "Lib",
                                                   "C_INCLUDE_PATH",     "CPLUS_INCLUDE_PATH", "OBJC_INCLUDE_PATH",
                                                   "LIBRARY_PATH",       "Path"};
    return names;
}

std::string LinuxArgument(const std::string& argument, const UnixPathOf& unixPath)
{
    // Text before the path is kept: if the path in -IC:\inc starts at 2, only C:\inc is
    // translated.
    const std::size_t start = WindowsPathStart(argument);
    if (start == std::string::npos)
        return argument;
    std::optional<std::string> path = unixPath(argument.substr(start));
    return path ? argument.substr(0, start) + *path : argument;
}

std::string BridgeScript(const BridgeRequest& request, const UnixPathOf& unixPath)
{
    const std::string output = QuoteForShell(request.outputFile);
    // The watchdog polls the shell's parent every half second with signal 0. Once it is gone, the
    // output file is removed first, because kill -KILL 0 ends the whole group, the watchdog
    // included. A failed cd leaves its message in the output file and exits with 126.
    std::string script =
        "bridge=$PPID\n"
        "(while kill -0 \"$bridge\" 2>/dev/null; do sleep 0.5; done; rm -f " + output + "; kill -KILL 0) "
        "</dev/null >/dev/null 2>&1 &\n"
        "watchdog=$!\n"
        "cd " + QuoteForShell(request.folder) + " 2>" + output + " || { kill \"$watchdog\"; exit 126; }\n"
        "export LC_ALL=C\n";
    // The wrapper folder comes first, so its tools win over others of the same name; the caller's
    // folders follow, then the shell's own PATH.
    std::string path = request.wrapperFolder;
    for (const auto& [name, value] : request.environment) {
        if (name == "Path") {
            if (std::string folders = LinuxFolderList(value, unixPath); !folders.empty())
                path += ":" + folders;
        } else if (name == "MAKE_MODE") {
            // Not a folder list, so the value is only quoted.
            script += "export MAKE_MODE=" + QuoteForShell(value) + "\n";
        } else {
            script += "export " + name + "=" + QuoteForShell(LinuxFolderList(value, unixPath)) + "\n";
        }
    }
    // The colon is added only when PATH is not empty, since an empty entry would mean the current
    // folder.
    script += "export PATH=" + QuoteForShell(path) + "\"${PATH:+:$PATH}\"\n";
    if (!request.dialogOrderFile.empty())
        script += "export VELKAST_RC_DIALOGS=" + QuoteForShell(request.dialogOrderFile) + "\n";
    script += QuoteForShell(request.tool);
    for (const std::string& argument : request.arguments)
        script += " " + QuoteForShell(LinuxArgument(argument, unixPath));
    // The status is saved before kill overwrites it. With no input to read, a tool that asks for
    // some meets end of file instead of waiting.
    script += " </dev/null >" + output + " 2>&1\n"
              "status=$?\n"
              "kill \"$watchdog\" 2>/dev/null\n"
              "exit $status\n";
    return script;
}

} // namespace velkast::toolbridge
