// What the options object shows a run's events in: the console window, or
// any other object with the same two members.
#pragma once

#include <string>

namespace tracewin {

class OutputWindow {
public:
    // Adds the text of an event of the code to its pane.
    virtual void Output(const std::wstring& sz, long dwEvent) = 0;
    // Empties both panes.
    virtual void Clear() = 0;

protected:
    ~OutputWindow() = default;
};

} // namespace tracewin
