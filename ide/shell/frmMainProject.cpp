// The road by which a project file is opened. The add-in host, the recent
// projects and the snippet toolbox join it with the project commands; until
// then a project loads into the workspace window without a builder.
#include "frmMain.h"

#include "FileHelpers.h"
#include "clsDocuments.h"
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
    Documents().UnloadAll();
    if (workspace)
        workspace->CloseProject();
    SetCaption(forms::App().Title);
    Documents().SetStatusText(L"Loading project....", 16);
    const bool loaded = workspace && workspace->LoadProject(sFile);
    if (loaded) {
        Documents().SetStatusText(L"Ready");
        SetCaption(forms::App().Title + L" - " + workspace->ProjectName());
    } else {
        ShowProjectError(L"Project '" + sFile + L"' can't be loaded!");
        Documents().SetStatusText(L"Project can't be loaded");
        if (workspace)
            workspace->CloseProject();
    }
    forms::Screen::SetMousePointer(forms::vbDefault);
    return loaded;
}

}
