// The workspace window and its class-tree control.
#include "frmProjectEx.h"

#include "frmMain.h"
#include "PathHelpers.h"
#include "ToolbarImages.h"
#include "clsIHelp.h"

#include "clsDocuments.h"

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
    dckForm.SetCaption(L"Project");
    dckForm.SetMinWidth(60);
    dckForm.SetMinHeight(180);
    dckForm.SetSizeableFrame(false);
    dckForm.Docked = [this](const std::wstring&, short) { Form_Resize(); };
    dckForm.CloseButton = [this] { HideByUser(); };
}

std::vector<forms::ControlLayout> frmProjectEx::Layout()
{
    // The help list waits hidden for the Help page of the window's tabs.
    return {{&dckForm, L"dckForm", L"", 0, 0, 3600, 255}, {&liHelp, L"liHelp", L"", 0, 0, 3600, 2000}};
}

void frmProjectEx::Form_Load()
{
    loadedWorkspace = this;
    liHelp.SetVisible(false);
    liHelp.SetView(forms::lvwList);
    tView.Create(L"CodeScan.TreeView", hWnd());
    BaseClass.Init(*this, documents::Documents().GetSettings(L"PROJECT_EXPLORER_DOCKABLE") != L"0", &dckForm);
}

// The caption bar runs down the left edge while docked at the top or bottom,
// along the top otherwise; the class tree takes the rest.
void frmProjectEx::Form_Resize()
{
    if (!dckForm.hWnd())
        return;
    RECT area{};
    GetClientRect(hWnd(), &area);
    RECT bar{};
    GetWindowRect(dckForm.hWnd(), &bar);
    const long barWidth = bar.right - bar.left, barHeight = bar.bottom - bar.top;
    if (dckForm.Look() == lookTopBottom) {
        MoveWindow(dckForm.hWnd(), 0, 0, barWidth, area.bottom, TRUE);
        tView.Move({barWidth, 0, area.right, area.bottom});
    } else {
        MoveWindow(dckForm.hWnd(), 0, 0, area.right, barHeight, TRUE);
        tView.Move({0, barHeight, area.right, area.bottom});
    }
}

void frmProjectEx::DockablePropChanged()
{
    BaseClass.SetDockable(documents::Documents().GetSettings(L"PROJECT_EXPLORER_DOCKABLE") != L"0");
}

void frmProjectEx::HideByUser()
{
    BaseClass.ShowWindow(false);
    if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance())) {
        main->mnuViewProjectExplorer.SetChecked(false);
        main->SetActiveForm(nullptr);
    }
}

void frmProjectEx::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode == forms::vbFormControlMenu) {
        HideByUser();
        Cancel = 1;
    }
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

std::wstring frmProjectEx::SelectedHelpFile()
{
    const forms::ListItem* item = liHelp.SelectedItem();
    return item ? item->Tag : std::wstring();
}

void frmProjectEx::PresentHelpContext()
{
    const std::wstring helpFile = SelectedHelpFile();
    if (!helpFile.empty())
        IHelp().PresentTopic(helpFile, 0);
}

void frmProjectEx::PresentIndexSearch()
{
    const std::wstring helpFile = SelectedHelpFile();
    if (!helpFile.empty())
        IHelp().IndexOnWords(helpFile, L"");
}

void frmProjectEx::Init()
{
    BaseClass.ShowWindow(true);
    SetEnabled(true);
    if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance()))
        main->mnuViewProjectExplorer.SetChecked(true);
}

void frmProjectEx::Form_Unload(int&)
{
    if (loadedWorkspace == this)
        loadedWorkspace = nullptr;
    tView.Close();
}

}
