// Where the IDE hands a file or an address to the system to open with its
// default action, a help file to the system's help viewer, and where it
// beeps: one seam, so tests can record them instead of starting a browser or
// a help window.
#pragma once

#include <functional>
#include <string>

namespace velkast::shell {

struct ShellHandOff {
    // Opens target with the system's default action in a normal window.
    std::function<void(const std::wstring& target)> Open;
    std::function<void()> Beep;
    // Shows a help file at the topic of a context number, or at its contents
    // for topic 0.
    std::function<void(const std::wstring& helpFile, long topic)> HelpTopic;
    // Shows a help file's keyword index at the words, or the index itself
    // for "".
    std::function<void(const std::wstring& helpFile, const std::wstring& words)> HelpIndex;
};

// The IDE's one hand-off; by default the shell, the system's help viewers
// and the system beep.
ShellHandOff& ShellHandOffs();

}
