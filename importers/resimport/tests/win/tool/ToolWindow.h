// The import tool's main window in the test program, built from its form
// as the tool builds it, with the project and builder stand-ins the test
// hands it; closed as a user closes it.
#pragma once

#include "ResImport_Properties.h"
#include "ResImport_Summary.h"
#include "ResImport_Window.h"

#include <string>

namespace resimport_test {

class ToolWindow
{
public:
    // Without a project and builder; or with them (either may be null).
    ToolWindow(IDispatch* project = nullptr, IDispatch* builder = nullptr);
    ~ToolWindow();
    ToolWindow(const ToolWindow&) = delete;
    ToolWindow& operator=(const ToolWindow&) = delete;

    ResImport_Window& Window() { return *window_; }
    ResImport_Summary& Summary() { return *window_->GetSummary(); }
    ResImport_Properties& Properties() { return *window_->GetProperties(); }
    bool Created() const { return window_ && window_->m_hWnd; }

    // The text of the import document's node, "" when there is none.
    std::string Text(const char* pattern);
    // Selects the tree's item with that text (the root's child, or the root).
    bool Select(const std::string& itemText);
    // The texts of the tree, the root first.
    std::vector<std::string> TreeTexts();

private:
    ResImport_Window* window_;
};

// Dispatches what waits in this thread's queue.
void PumpMessages();
// The place of a child window in its parent's client area.
RECT ChildRect(HWND child);

} // namespace resimport_test
