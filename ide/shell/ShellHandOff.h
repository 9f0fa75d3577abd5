// Where the IDE hands a file or an address to the system to open with its
// default action, where it beeps, and where it shows a topic of its own
// help: one seam, so tests can record them instead of starting a browser or
// a help viewer.
#pragma once

#include <functional>
#include <string>

namespace velkast::shell {

struct ShellHandOff {
    // Opens target with the system's default action in a normal window.
    std::function<void(const std::wstring& target)> Open;
    std::function<void()> Beep;
    // Shows the topic of the IDE's own help that the help map gives the help
    // context number (looked up under its absolute value) and content text.
    std::function<void(long helpContext, const std::wstring& content)> ShowHelp;
};

// The IDE's one hand-off; by default the shell and the system beep.
ShellHandOff& ShellHandOffs();

}
