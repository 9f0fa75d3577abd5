// The shell script through which the tool bridge runs one Linux tool: in its
// own process group, in the caller's folder, with the caller's build
// variables turned into Linux form, in the C locale, with its output in a
// file; a watchdog ends the whole group, and removes the output file, as
// soon as the bridge itself is gone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkast::toolbridge {

struct BridgeRequest {
    std::string tool;                   // the Linux command ("make", "gcc", ...)
    std::vector<std::string> arguments; // as the caller gave them (UTF-8)
    std::string folder;                 // the caller's current folder, Linux form
    std::string wrapperFolder;          // Linux folder of the cross-tool wrappers
    std::string outputFile;             // Linux file that receives the output
    // Linux file in which the resource script's dialogs are listed in
    // script order (exported as VELKAST_RC_DIALOGS); "" for none.
    std::string dialogOrderFile;
    // The caller's variables that a build sets (name and Windows value).
    std::vector<std::pair<std::string, std::string>> environment;
};

// Turns a Windows path into a Linux path; nothing when it cannot.
using UnixPathOf = std::function<std::optional<std::string>(const std::string&)>;

// The variables of the caller's environment the script passes on.
const std::vector<std::string>& PassedVariables();

// Each argument in Linux form: an absolute Windows path in it becomes a Linux path.
std::string LinuxArgument(const std::string& argument, const UnixPathOf& unixPath);

// The script for /bin/sh -c (run in a new session, so that its process group
// is its own).
std::string BridgeScript(const BridgeRequest& request, const UnixPathOf& unixPath);

} // namespace velkast::toolbridge
