// The main window's View, Help and object-viewer commands: the bars and tool
// windows, the Options dialog, the help files, the tips, the about box, the
// product's web address, the release notes and the one object viewer.
// Besides the Options dialog, none of them keeps anything in the settings.
#include "frmMain.h"

#include "Application.h"
#include "Hourglass.h"
#include "LateBound.h"
#include "Procedure.h"
#include "ProjectModel.h"
#include "ShellHandOff.h"
#include "clsDocuments.h"
#include "clsIHelp.h"
#include "frmObjectExplorer.h"
#include "frmOutput.h"
#include "frmProjectEx.h"
#include "frmAbout.h"
#include "frmOptions.h"
#include "mdlCommonDialog.h"

namespace velkast::shell {

namespace {

// String 100 of the string table: the product's web address, a setting of
// the installation; empty when the installation names none.
std::wstring WebAddress()
{
    const wchar_t* text = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the resource text itself in place
    // of copying it. That text need not end in a null character, so the returned length decides
    // how much is copied: a length of 20 gives exactly 20 characters.
    const int length = LoadStringW(GetModuleHandleW(nullptr), 100, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

}

// Handlers bound with an empty capture are static and need no window; the others hold this, so the
// menu items must not raise Click after the window is gone.
void frmMain::BindViewHelpCommands()
{
    mnuView.Click = [this] { mnuView_Click(); };
    mnuViewProjectExplorer.Click = [this] { mnuViewProjectExplorer_Click(); };
    mnuViewOutput.Click = [] { mnuViewOutput_Click(); };
    mnuViewRefresh.Click = [] { mnuViewRefresh_Click(); };
    mnuViewOptions.Click = [this] { mnuViewOptions_Click(); };
    mnuViewToolbar.Click = [this] { mnuViewToolbar_Click(); };
    mnuViewStatusBar.Click = [this] { mnuViewStatusBar_Click(); };
    mnuToolObjectViewer.Click = [this] { mnuToolObjectViewer_Click(); };
    mnuHelpContents.Click = [this] { mnuHelpContents_Click(); };
    mnuHelpVelkast.Click = [] { mnuHelpVelkast_Click(); };
    mnuHelpSearch.Click = [] { mnuHelpSearch_Click(); };
    mnuHelpTips.Click = [this] { mnuHelpTips_Click(); };
    mnuHelpWeb.Click = [this] { mnuHelpWeb_Click(); };
    mnuHelpWhatsNew.Click = [this] { mnuHelpWhatsNew_Click(); };
    mnuHelpAbout.Click = [this] { mnuHelpAbout_Click(); };
}

// Sets the check marks from the windows' real state, since both can be closed by other means than
// this menu. A window that does not exist counts as hidden.
void frmMain::mnuView_Click()
{
    const frmProjectEx* workspace = frmProjectEx::Instance();
    const frmOutput* output = frmOutput::Instance();
    mnuViewProjectExplorer.SetChecked(workspace && workspace->Visible());
    mnuViewOutput.SetChecked(output && output->Visible());
}

void frmMain::mnuViewProjectExplorer_Click()
{
    frmProjectEx* workspace = frmProjectEx::Instance();
    if (!workspace)
        return;
    // The command is a toggle: a visible window is hidden and nothing else happens, a hidden one
    // is set up again through Init and given the focus.
    if (workspace->Visible()) {
        workspace->BaseClass.ShowWindow(false);
        return;
    }
    workspace->Init();
    // The window may not take the focus (a disabled owner): it shows all the same.
    SetFocus(workspace->hWnd());
}

void frmMain::mnuViewOutput_Click()
{
    documents::Documents().ToggleOutputWindow();
}

void frmMain::mnuViewRefresh_Click()
{
    errors::Procedure proc(L"frmMain", L"mnuViewRefresh_Click");
    {
        // The inner braces end the hourglass before step 3, so the normal pointer is back when
        // "Ready" appears.
        const forms::Hourglass hourglass;
        proc.Step(1, [] {
            documents::Documents().SetStatusText(L"Rebuilding class view...", 16);
            // Lets waiting messages through, so that the new status text can be painted before the
            // update keeps the thread busy.
            forms::DoEvents();
        });
        proc.Step(2, [] { CallMember(ObjectRef(documents::ProjectFiles()).Get(), L"UpdateAllFiles"); });
    }
    proc.Step(3, [] { documents::Documents().SetStatusText(L"Ready", 0); });
}

void frmMain::mnuViewOptions_Click()
{
    ShowOverDisabledMain(options_);
}

void frmMain::mnuViewToolbar_Click()
{
    // The menu's check mark is the state that gets flipped; bar and mark are then set from the
    // same value and cannot drift apart here. The dock sites are arranged last, because the room
    // left for them depends on the bar.
    const bool show = !mnuViewToolbar.Checked();
    tbToolBar.SetVisible(show);
    mnuViewToolbar.SetChecked(show);
    ArrangeDockSites();
}

void frmMain::mnuViewStatusBar_Click()
{
    const bool show = !mnuViewStatusBar.Checked();
    sbStatusBar.SetVisible(show);
    mnuViewStatusBar.SetChecked(show);
    ArrangeDockSites();
}

void frmMain::mnuToolObjectViewer_Click()
{
    // The first use creates the viewer; later ones bring back the same window.
    workspace::frmObjectExplorer& viewer = workspace::ObjectExplorer();
    viewer.Show();
    viewer.BaseClass.ShowWindow(true);
}

void frmMain::mnuObjViewItem_Click(int Index)
{
    const Menu& element = mnuObjViewItem(Index);
    // ClickOnMenu only records the index, caption and tag as the last choice. ObjectExplorer()
    // creates the viewer if there is none yet, without showing it.
    workspace::ObjectExplorer().ClickOnMenu(static_cast<short>(Index), element.Caption(), com::Variant(element.Tag));
}

void frmMain::mnuHelpContents_Click()
{
    // An active child window gets the Help command itself; the workspace window answers only when
    // no child is active.
    if (GetActiveForm())
        ExecMenu(L"mnuHelp");
    else if (frmProjectEx* workspace = frmProjectEx::Instance())
        workspace->PresentHelpContext();
}

void frmMain::mnuHelpVelkast_Click()
{
    workspace::IHelp().CallHelpByID(0, L"");
}

void frmMain::mnuHelpSearch_Click()
{
    if (frmProjectEx* workspace = frmProjectEx::Instance())
        workspace->PresentIndexSearch();
}

void frmMain::mnuHelpTips_Click()
{
    if (forms::Form* tip = TipForm())
        tip->Show(true, this);
}

void frmMain::mnuHelpWeb_Click()
{
    // An installation without an address gets a beep instead of an attempt to open an empty name.
    const std::wstring address = WebAddress();
    if (address.empty())
        ShellHandOffs().Beep();
    else
        ShellHandOffs().Open(address);
}

void frmMain::mnuHelpWhatsNew_Click()
{
    const std::wstring file = forms::App().Path + L"\\whatsnew.htm";
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so it needs its own
    // test. A folder called whatsnew.htm counts as a missing file.
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ShellHandOffs().Open(file);
        return;
    }
    forms::MsgBox(L"There is not file WhatsNew.HTM in your installation directory. Go to\r\n" + WebAddress() +
                      L"\r\nto get more information",
                  forms::vbOKOnly, forms::App().Title);
}

void frmMain::mnuHelpAbout_Click()
{
    // The box lives in this method's frame, so it has to be shown in the way that returns only
    // after it was closed.
    frmAbout about;
    about.Show(true, this);
}

}
