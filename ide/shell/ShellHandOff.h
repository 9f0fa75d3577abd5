// Where the IDE hands a file or an address to the system to open with its
// default action, and where it beeps: one seam, so tests can record them
// instead of starting a browser.
#pragma once

#include <functional>
#include <string>

namespace velkast::shell {

struct ShellHandOff {
    // Opens target with the system's default action in a normal window.
    std::function<void(const std::wstring& target)> Open;
    std::function<void()> Beep;
};

// The IDE's one hand-off; by default the shell and the system beep.
ShellHandOff& ShellHandOffs();

}
