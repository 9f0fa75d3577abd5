// What the main window asks of a document window (a code window or a form
// designer window): run a command named after a menu item, set the Edit and
// Format items that depend on its contents, and save its document.
#pragma once

#include "Form.h"

#include <string>

namespace velkast::shell {

class frmMain;

class DocumentCommands {
public:
    // Names the window does not know are ignored.
    virtual void ExecuteMenuCommand(const std::wstring& MenuName) = 0;
    virtual void UpdateEditMenu(frmMain& main) = 0;
    virtual void UpdateFormatMenu(frmMain&) {}
    // Saves under the document's own name; false when it could not.
    virtual bool SaveDocument() = 0;
    // Saves under FileName, which becomes the document's name on success only.
    virtual bool SaveDocumentAs(const std::wstring& FileName) = 0;
    virtual std::wstring DocumentFileName() const = 0;

protected:
    ~DocumentCommands() = default;
};

// The document window behind an MDI child of the kind "doc" or "form"; null
// for any other child (the object viewer) and for none.
inline DocumentCommands* DocumentOf(forms::Form* child)
{
    if (!child || (child->Tag != L"doc" && child->Tag != L"form"))
        return nullptr;
    return dynamic_cast<DocumentCommands*>(child);
}

// The message a document window posts to the main window when it gains
// (lParam 1) or loses (lParam 0) activation; wParam is its window handle.
constexpr unsigned kChildActivationMessage = 0x0400 + 17;

}
