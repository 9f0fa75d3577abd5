// The recent projects of the main window's File menu: elements of
// mnuFileMRU above the separator mnuFileBar6, each naming its project in Tag.
#include "frmMain.h"

#include "MainMenuHelpers.h"

namespace velkast::shell {

namespace {

constexpr short kRecentProjects = 9;

}

void frmMain::RecentMenu::ShowEntry(int n, const std::wstring& caption, const std::wstring& fullName)
{
    Menu& element = main_.mnuFileMRU(n);
    SetMainMenuCaption(element, caption);
    element.SetVisible(true);
    element.Tag = fullName;
}

void frmMain::RecentMenu::HideEntry(int n)
{
    if (main_.mnuFileMRU.Exists(n))
        main_.mnuFileMRU(n).SetVisible(false);
}

void frmMain::RecentMenu::ShowSeparator(bool visible)
{
    main_.mnuFileBar6.SetVisible(visible);
}

void frmMain::RecentMenu::Refresh()
{
    UpdateMainFormMenus();
}

void frmMain::LoadRecentProjects()
{
    for (int index = 0; index <= mnuFileMRU.UBound(); ++index)
        mnuFileMRU(index).Click = [this, index] { mnuFileMRU_Click(index); };
    m_MRU.Init(kRecentProjects, &recentMenu_);
    m_MRU.Load();
}

void frmMain::AddMRUFile(const std::wstring& sFile)
{
    m_MRU.Add(sFile);
}

void frmMain::mnuFileMRU_Click(int Index)
{
    OpenProject(mnuFileMRU(Index).Tag);
}

}
