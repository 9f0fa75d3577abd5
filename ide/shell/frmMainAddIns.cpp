// The main window's side of the add-ins: loading them as the window loads,
// File > New, the add-ins' items of the Project and Tools menus, and the
// add-in manager.
#include "frmMain.h"

#include "StartUp.h"
#include "clsAddIns.h"
#include "clsDocuments.h"
#include "clsMenus.h"
#include "frmProjectEx.h"

namespace velkast::shell {

void frmMain::BindAddInCommands()
{
    mnuFileNew.Click = [this] { mnuFileNew_Click(); };
    mnuToolsMenu.Click = [this] { mnuToolsMenu_Click(); };
    mnuToolAddinManager.Click = [this] { mnuToolAddinManager_Click(); };
}

void frmMain::ConnectAddIns()
{
    IDispatch* tree = nullptr;
    // Outside a run of Main, a workspace window loaded beforehand serves.
    if (frmProjectEx* workspace = Workspace() ? Workspace() : frmProjectEx::Instance()) {
        workspace->Load();
        tree = workspace->tView.Dispatch();
    }
    AddIns().LoadAddIns(static_cast<IDispatch*>(&documents::Documents()), tree);
}

void frmMain::mnuFileNew_Click()
{
    AddIns().NewProject();
}

void frmMain::mnuUserProject_Click(int Index)
{
    shell::Menus().DispatchMenuEvent(mtProject, mnuUserProject(Index).Caption());
}

void frmMain::mnuTools_Click(int Index)
{
    shell::Menus().DispatchMenuEvent(mtTools, mnuTools(Index).Caption());
}

void frmMain::mnuToolsMenu_Click()
{
    if (AddIns().AddIn())
        shell::Menus().EnableMenu(mtTools);
}

void frmMain::mnuToolAddinManager_Click()
{
    ShowOverDisabledMain(addInManager_);
}

}
