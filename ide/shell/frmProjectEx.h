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

    // Shows and enables the window and ticks its View-menu item.
    void Init();

protected:
    void Form_Load() override;
    void Form_Resize() override { tView.Resize(hWnd()); }
    void Form_Unload(int&) override;

private:
    forms::PictureBox* dockSite_ = nullptr;  // the main window's site holding it
};

}
