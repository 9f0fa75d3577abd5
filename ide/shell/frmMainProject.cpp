// The road by which a project file is opened. The add-in host and the recent
// projects join it with the project commands; until then a project loads
// into the workspace window without a builder, and the snippet toolbox asks
// whichever add-in is current.
#include "frmMain.h"

#include "FileHelpers.h"
#include "StartUp.h"
#include "clsCodeToolbox.h"
#include "clsDocuments.h"
#include "clsForms.h"
#include "frmProjectEx.h"

#include "Application.h"
#include "Screen.h"


namespace velkast::shell {

namespace {

void ShowProjectError(const std::wstring& message)
{
    forms::MsgBox(message, forms::vbCritical);
}

}

bool frmMain::OpenProject(const std::wstring& sFile)
{
    if (!IsProjectFileName(sFile)) {
        ShowProjectError(L"File '" + sFile + L"' does not appear to be a project file!");
        return false;
    }
    frmProjectEx* workspace = frmProjectEx::Instance();
    forms::Screen::SetMousePointer(forms::vbHourglass);
    documents::FormWindows().UnloadAll();
    documents::Documents().UnloadAll();
    if (workspace)
        workspace->CloseProject();
    if (clsCodeToolbox* snippets = CodeToolbox())
        snippets->CloseProject();
    SetCaption(forms::App().Title);
    documents::Documents().SetStatusText(L"Loading project....", 16);
    const bool loaded = workspace && workspace->LoadProject(sFile);
    if (loaded) {
        documents::Documents().SetStatusText(L"Ready");
        SetCaption(forms::App().Title + L" - " + workspace->ProjectName());
        if (clsCodeToolbox* snippets = CodeToolbox())
            snippets->FillCodeBox();
    } else {
        ShowProjectError(L"Project '" + sFile + L"' can't be loaded!");
        documents::Documents().SetStatusText(L"Project can't be loaded");
        if (workspace)
            workspace->CloseProject();
    }
    forms::Screen::SetMousePointer(forms::vbDefault);
    return loaded;
}

}
