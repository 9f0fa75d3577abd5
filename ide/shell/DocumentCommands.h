// What the main window asks of a document window (a code window or a form
// designer window): run a command named after a menu item, and set the Edit
// and Format items that depend on its contents.
#pragma once

#include <string>

namespace velkast::shell {

class frmMain;

class DocumentCommands {
public:
    // Names the window does not know are ignored.
    virtual void ExecuteMenuCommand(const std::wstring& MenuName) = 0;
    virtual void UpdateEditMenu(frmMain& main) = 0;
    virtual void UpdateFormatMenu(frmMain&) {}

protected:
    ~DocumentCommands() = default;
};

// The message a document window posts to the main window when it gains
// (lParam 1) or loses (lParam 0) activation; wParam is its window handle.
constexpr unsigned kChildActivationMessage = 0x0400 + 17;

}
