// A code window: an MDI child (tag "doc") holding the editor control tBox
// with one file. It runs the Edit commands the main window routes to it.
#pragma once

#include "DocumentCommands.h"
#include "HostedControl.h"

#include "Form.h"

#include <string>

namespace velkast::shell {

class frmDocument : public forms::Form, public DocumentCommands {
public:
    explicit frmDocument(std::wstring fileName);

    HostedControl tBox;
    // The full path of the window's file.
    std::wstring m_FileName;

    // Writes the editor's text to m_FileName; false when it could not.
    bool SaveFile();
    // Whether the editor holds changes not yet saved.
    bool Dirty() const;

    // Moves the caret to the line and gives the editor the focus.
    void GotoLine(long line);
    // The editor's current line (0 without an editor).
    long LineNum() const;

    void ExecuteMenuCommand(const std::wstring& MenuName) override;
    void UpdateEditMenu(frmMain& main) override;
    bool SaveDocument() override { return SaveFile(); }
    bool SaveDocumentAs(const std::wstring& FileName) override;
    std::wstring DocumentFileName() const override { return m_FileName; }

protected:
    void Form_Load() override;
    void Form_Activate() override { TellMainWindow(true); }
    void Form_Deactivate() override { TellMainWindow(false); }
    void Form_Resize() override { tBox.Resize(hWnd()); }
    void Form_Unload(int&) override;

private:
    void TellMainWindow(bool active) const;
    bool HasSelection() const;
    void SelectWholeText();
    long BookmarkCount() const;
};

}
