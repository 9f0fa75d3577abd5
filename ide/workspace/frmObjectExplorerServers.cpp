// The object viewer's server table: the ActiveX controls of the palette or
// the COM servers of the project, offered in the main window's pop-up menu
// mnuObjView, whose chosen entry opens the server's library.
#include "frmObjectExplorer.h"

#include "AddInEvents.h"
#include "AddInServerList.h"
#include "ShellHandOff.h"
#include "StartUp.h"
#include "clsEnumActiveX.h"
#include "clsToolbox.h"
#include "frmMain.h"

#include "MDIForm.h"

namespace velkast::workspace {

namespace {

constexpr long kProjectServersEvent = 166;

shell::frmMain* MainWindow()
{
    return dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance());
}

// The entry number a menu tag names, from 1; 0 when it names none.
long EntryNumber(const com::Variant& vTag)
{
    VARIANT number;
    VariantInit(&number);
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&vTag.Get()), 0, VT_I4)))
        return 0;
    return V_I4(&number);
}

}

void frmObjectExplorer::ClickOnMenu(short, const std::wstring&, const com::Variant& vTag)
{
    const long k = EntryNumber(vTag);
    // The tag comes from the menu, which another table may have filled.
    if (k < 1 || k > static_cast<long>(servers_.size()))
        return;
    if (!Loaded())
        Load();
    shownRecord_ = -1;
    const ServerEntry entry = servers_[static_cast<size_t>(k - 1)];
    OpenTypeLib(entry.serverFile, entry.clsid);
}

void frmObjectExplorer::ShowServersFromToolbox()
{
    servers_.clear();
    if (const documents::clsToolbox* palette = shell::Toolbox()) {
        for (long j = 1; j <= palette->BtnCount(); ++j) {
            std::wstring name, server, clsid;
            documents::ActiveXCatalogue().FindDataAboutClass(palette->BtnClass(j), name, server, clsid);
            if (!name.empty())
                servers_.push_back({name, server, clsid});
        }
    }
    PopUpServerMenu(L"Controls");
}

void frmObjectExplorer::ShowServersFromProject()
{
    servers_.clear();
    if (const auto listed = shell::ReadServerList(shell::DispatchAddInEvent(kProjectServersEvent))) {
        for (const shell::ProjectServer& server : *listed)
            servers_.push_back({server.name, server.serverFile, L""});
    }
    PopUpServerMenu(L"Servers");
}

void frmObjectExplorer::PopUpServerMenu(const std::wstring& menuTag)
{
    shell::frmMain* main = MainWindow();
    if (servers_.empty() || !main) {
        shell::ShellHandOffs().Beep();
        return;
    }
    main->mnuObjView.Tag = menuTag;
    for (size_t i = 0; i < servers_.size(); ++i) {
        const int index = static_cast<int>(i);
        forms::Menu& item = main->mnuObjViewItem.Exists(index) ? main->mnuObjViewItem(index)
                                                               : main->mnuObjViewItem.Load(index);
        item.SetCaption(servers_[i].name);
        item.Tag = std::to_wstring(i + 1);
        item.Click = [main, index] { main->mnuObjViewItem_Click(index); };
    }
    for (int index = main->mnuObjViewItem.UBound(); index >= static_cast<int>(servers_.size()) && index > 0; --index) {
        if (main->mnuObjViewItem.Exists(index))
            main->mnuObjViewItem.Unload(index);
    }
    main->PopupMenu(main->mnuObjView);
}

}
