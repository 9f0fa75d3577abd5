// The form designer window, as far as the document layer needs it until the
// designer itself is built: an MDI child (tag "form") holding the design
// surface fc with one form file, loaded, saved and shown.
#pragma once

#include "DocumentCommands.h"
#include "HostedControl.h"
#include "clsForm.h"

#include "Form.h"

#include <string>

namespace velkast::documents {

class clsForms;

class frmDocForm : public forms::Form, public shell::DocumentCommands {
public:
    frmDocForm();

    shell::HostedControl fc;
    shell::clsForm BaseClass;
    // The form file's path.
    std::wstring FileName;
    // The list that made the window, if any.
    clsForms* fSinkObject = nullptr;

    // Loads the form file into the surface; false when it cannot.
    bool LoadForm(const std::wstring& formFile);
    // Writes the form file and its side file; false when it could not.
    bool Save();
    void ShowForm();
    // The window's background colour (a COLORREF or a system colour).
    void SetBackColor(long color);

    // DocumentCommands
    void ExecuteMenuCommand(const std::wstring&) override {}
    void UpdateEditMenu(shell::frmMain&) override {}
    bool SaveDocument() override { return Save(); }
    bool SaveDocumentAs(const std::wstring& newFile) override;
    std::wstring DocumentFileName() const override { return FileName; }

protected:
    void Form_Load() override;
    void Form_Resize() override { fc.Resize(hWnd()); }
    void Form_Unload(int& Cancel) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    long backColor_ = static_cast<long>(0x80000005);
};

// The form designer window of an MDI child, or null for any other window.
frmDocForm* FormWindowOf(forms::Form* form);

}
