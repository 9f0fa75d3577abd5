// The workspace window and its class-tree control.
#include "frmProjectEx.h"

#include "frmMain.h"

namespace velkast::shell {

frmProjectEx::frmProjectEx()
    : Form(L"frmProjectEx", forms::FormDesign{L"Workspace", 0, 0, 3600, 6000, forms::vbSizableToolWindow})
{
    Tag = L"prj";
}

void frmProjectEx::Form_Load()
{
    tView.Create(L"CodeScan.TreeView", hWnd());
}

void frmProjectEx::Init()
{
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    if (!main) {
        Show();
        return;
    }
    // Until the docking framework arrives the window sits in the left dock
    // site, filling it.
    forms::PictureBox& site = main->dockPlace[0];
    dockSite_ = &site;
    SetWindowLongPtrW(hWnd(), GWL_STYLE, WS_CHILD | WS_CLIPCHILDREN | WS_CAPTION);
    SetWindowLongPtrW(hWnd(), GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    SetParent(hWnd(), site.hWnd());
    site.Resize = [this, &site] {
        RECT area{};
        GetClientRect(site.hWnd(), &area);
        MoveWindow(hWnd(), 0, 0, area.right, area.bottom, TRUE);
    };
    site.SetVisible(true);
    main->ArrangeDockSites();
    site.Resize();
    Show();
    SetEnabled(true);
    main->mnuViewProjectExplorer.SetChecked(true);
}

void frmProjectEx::Form_Unload(int&)
{
    tView.Close();
    if (dockSite_)
        dockSite_->Resize = nullptr;
    dockSite_ = nullptr;
}

}
