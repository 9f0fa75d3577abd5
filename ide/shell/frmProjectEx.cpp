// The workspace window and its class-tree control.
#include "frmProjectEx.h"

#include "frmMain.h"
#include "PathHelpers.h"
#include "ToolbarImages.h"

#include "Bstr.h"
#include "DispatchDriver.h"
#include "Screen.h"

namespace velkast::shell {

namespace {

frmProjectEx* loadedWorkspace = nullptr;

std::wstring TextOf(const com::Variant& value)
{
    return value.Get().vt == VT_BSTR && value.Get().bstrVal ? value.Get().bstrVal : std::wstring();
}

}

frmProjectEx* frmProjectEx::Instance()
{
    return loadedWorkspace;
}

frmProjectEx::frmProjectEx()
    : Form(L"frmProjectEx", forms::FormDesign{L"Workspace", 0, 0, 3600, 6000, forms::vbSizableToolWindow})
{
    Tag = L"prj";
    for (const wchar_t* key : {L"NewClass", L"FILE_IMPLEMENT", L"Toolbox", L"FILE_OTHER", L"Help", L"Properties"}) {
        const HBITMAP picture = MakeMenuImage(key);
        imgPages.Add(key, picture, kMenuImageMask);
        DeleteObject(picture);
    }
    liHelp.Icons = &imgPages;
    liHelp.SmallIcons = &imgPages;
}

std::vector<forms::ControlLayout> frmProjectEx::Layout()
{
    // The help list waits hidden for the Help page of the window's tabs.
    return {{&liHelp, L"liHelp", L"", 0, 0, 3600, 2000}};
}

void frmProjectEx::Form_Load()
{
    loadedWorkspace = this;
    liHelp.SetVisible(false);
    liHelp.SetView(forms::lvwList);
    tView.Create(L"CodeScan.TreeView", hWnd());
}

bool frmProjectEx::LoadProject(const std::wstring& FileName)
{
    if (!tView.Dispatch())
        return false;
    forms::Screen::SetMousePointer(forms::vbHourglass);
    com::Variant loaded;
    long done = 0;
    if (SUCCEEDED(com::DispatchDriver(tView.Dispatch()).Call(L"Load", {com::Variant(FileName)}, &loaded)))
        loaded.ToLong(done);
    if (done) {
        const std::wstring folder = com::WideFromAnsi(ExtractPath(com::AnsiFromWide(FileName)));
        if (!folder.empty())
            SetCurrentDirectoryW(folder.c_str());
    }
    forms::Screen::SetMousePointer(forms::vbDefault);
    return done != 0;
}

std::wstring frmProjectEx::ProjectFileName() const
{
    com::Variant name;
    if (!tView.Dispatch() || FAILED(com::DispatchDriver(tView.Dispatch()).Get(L"FileName", name)))
        return {};
    return TextOf(name);
}

long frmProjectEx::ProjectId() const
{
    com::Variant id;
    long number = 0;
    if (tView.Dispatch() && SUCCEEDED(com::DispatchDriver(tView.Dispatch()).Get(L"ID", id)))
        id.ToLong(number);
    return number;
}

std::wstring frmProjectEx::ProjectName() const
{
    com::Variant name;
    if (!tView.Dispatch() || FAILED(com::DispatchDriver(tView.Dispatch()).Call(L"GetProjectName", {}, &name)))
        return {};
    return TextOf(name);
}

bool frmProjectEx::SaveProject()
{
    com::Variant saved;
    long done = 0;
    if (tView.Dispatch() && SUCCEEDED(com::DispatchDriver(tView.Dispatch()).Call(L"Save", {}, &saved)))
        saved.ToLong(done);
    return done != 0;
}

void frmProjectEx::CloseProject()
{
    if (tView.Dispatch())
        com::DispatchDriver(tView.Dispatch()).Call(L"CloseProject");
}

std::wstring frmProjectEx::SelectedFileName() const
{
    com::Variant file;
    if (!tView.Dispatch() || FAILED(com::DispatchDriver(tView.Dispatch()).Call(L"GetSelectedFile", {}, &file)) ||
        file.Get().vt != VT_DISPATCH || !file.Get().pdispVal)
        return {};
    com::Variant name;
    if (FAILED(com::DispatchDriver(file.Get().pdispVal).Get(L"FileName", name)))
        return {};
    return TextOf(name);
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
    if (loadedWorkspace == this)
        loadedWorkspace = nullptr;
    tView.Close();
    if (dockSite_)
        dockSite_->Resize = nullptr;
    dockSite_ = nullptr;
}

}
