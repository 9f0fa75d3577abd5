// Main-menu changes through the decoration.
#include "MainMenuHelpers.h"

#include "frmMain.h"

namespace velkast::shell {

// Changes a menu item first and refreshes the decorated menu afterwards, so the refresh sees the
// new state; with no loaded frmMain the item still changes and only the refresh is skipped.
void UpdateMainFormMenus()
{
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    if (main && main->Loaded())
        main->GraphMenus().UpdateMenus();
}

void EnableMainMenu(forms::Menu& mnu, bool bNewEnable)
{
    if (mnu.Enabled() == bNewEnable)
        return;
    mnu.SetEnabled(bNewEnable);
    UpdateMainFormMenus();
}

void SetMainMenuCaption(forms::Menu& mnu, const std::wstring& sNewCaption)
{
    mnu.SetCaption(sNewCaption);
    UpdateMainFormMenus();
}

}
