// The workspace window: a tool window beside the main window holding the
// class-tree control tView. Its tabs, help list and docking come later.
#pragma once

#include "HostedControl.h"

#include "Form.h"
#include "PictureBox.h"

namespace velkast::shell {

class frmProjectEx : public forms::Form {
public:
    frmProjectEx();

    HostedControl tView;

    // The loaded workspace window, if any.
    static frmProjectEx* Instance();

    // Shows and enables the window and ticks its View-menu item.
    void Init();
    // Loads the project file into the tree; on success its folder becomes the
    // current folder. False when the tree refused the file.
    bool LoadProject(const std::wstring& FileName);
    // The open project's file, "" while none is open.
    std::wstring ProjectFileName() const;
    // The open project's name, "" while none is open.
    std::wstring ProjectName() const;
    // Writes the project file; false when it could not.
    bool SaveProject();
    void CloseProject();
    // The file selected in the tree's file view, "" when none is.
    std::wstring SelectedFileName() const;

protected:
    void Form_Load() override;
    void Form_Resize() override { tView.Resize(hWnd()); }
    void Form_Unload(int&) override;

private:
    forms::PictureBox* dockSite_ = nullptr;  // the main window's site holding it
};

}
