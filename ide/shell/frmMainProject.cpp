// The project commands of the main window: the one road by which a project
// file is opened, the File menu's open, save and close of the project, and
// the Project menu with its Add file commands.
#include "frmMain.h"

#include "AddFileChoice.h"
#include "AddInEvents.h"
#include "FileHelpers.h"
#include "LateBound.h"
#include "MainMenuHelpers.h"
#include "PathHelpers.h"
#include "ProjectOpenDialog.h"
#include "StartUp.h"
#include "clsToolbox.h"
#include "clsAddIns.h"
#include "clsCodeToolbox.h"
#include "clsDocuments.h"
#include "clsForms.h"
#include "clsMenus.h"
#include "frmProjectEx.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "Bstr.h"
#include "Hourglass.h"
#include "Procedure.h"
#include "Screen.h"

namespace velkast::shell {

namespace {

// Opens, saves and closes the project shown in the main window and adds new items and existing
// files to it. Opening goes through OpenProject, which shuts the old project and its windows, has
// the workspace window load the file, picks the add-in by the project's id, and then either
// records the name or closes what was loaded. The add-in hears of each stage through
// DispatchAddInEvent, which takes the event numbers below. Adding files works late bound on the
// object behind the workspace's tree view, so members such as "files" and "Save" are looked up by
// name at run time.
constexpr long kNewForm = 2, kNewClass = 3, kFileAdded = 16, kProjectFile = 22, kProjectClosed = 23;
// These two are questions rather than notices: mnuProject_Click reads the answers to decide which
// items to enable.
constexpr long kCanAddClass = 128, kCanAddForm = 129;
// The project's builder id is known once the file was read that far.
constexpr long kHighestBuilderId = 32767;
constexpr short kBusy = 16;

// The critical icon is added to whatever buttons are asked for, and the button pressed is
// returned, so the same helper serves plain messages and the Yes/No questions of OpenProject.
int ShowProjectError(const std::wstring& message, UINT buttons = forms::vbOKOnly)
{
    return forms::MsgBox(message, buttons | forms::vbCritical);
}

void SetStatus(const std::wstring& text, short level = 0)
{
    documents::Documents().SetStatusText(text, level);
}

// Looks the workspace window up on each call and gives null when there is none. The pointer is a
// bare one, to be used at once and not stored.
IDispatch* ProjectTree()
{
    frmProjectEx* workspace = frmProjectEx::Instance();
    return workspace ? workspace->tView.Dispatch() : nullptr;
}

// A short ("~") name becomes its folder and the long name the file system
// reports; false when no such file exists.
bool ToLongName(std::wstring& name)
{
    // The search matches the last part of the path only, so a short folder name stays short:
    // C:\DATA~1\LONGNA~1.EXT may become C:\DATA~1\LongName.ext. A long name that merely contains
    // "~" comes back with the spelling found on disk.
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(name.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // Only the first match is wanted; the search handle has to be closed before the name is built
    // and returned.
    FindClose(search);
    // cFileName holds no folder, so the folder is taken from the old name. The two are joined
    // directly, which relies on ExtractPath keeping the closing backslash.
    name = com::WideFromAnsi(ExtractPath(com::AnsiFromWide(name))) + found.cFileName;
    return true;
}

}

void frmMain::BindProjectCommands()
{
    mnuFileOpenProject.Click = [this] { mnuFileOpenProject_Click(); };
    mnuFileSaveProject.Click = [this] { mnuFileSaveProject_Click(); };
    mnuFileCloseProject.Click = [this] { mnuFileCloseProject_Click(); };
    mnuProject.Click = [this] { mnuProject_Click(); };
    mnuProjClass.Click = [this] { mnuProjClass_Click(); };
    mnuProjForm.Click = [this] { mnuProjForm_Click(); };
    mnuProjAddFileImplementation.Click = [this] { mnuProjAddFileImplementation_Click(); };
    mnuProjAddFileDef.Click = [this] { mnuProjAddFileDef_Click(); };
    mnuProjAddFileForm.Click = [this] { mnuProjAddFileForm_Click(); };
    mnuProjAddFileOther.Click = [this] { mnuProjAddFileOther_Click(); };
}

// Returns true only when the project was loaded, or its remains were kept, and a builder was found
// or waived. Both name checks come before anything is closed, so a wrong name leaves the current
// project and its windows as they were.
bool frmMain::OpenProject(const std::wstring& sFile)
{
    // Used once the project is open, to record it among the dialog's recent files.
    ProjectOpenDialog dialog;
    // A copy, because ToLongName may replace it. From there on the messages, the recent list and
    // the add-in event use the long name.
    std::wstring name = sFile;
    if (!IsProjectFileName(name)) {
        ShowProjectError(L"File '" + name + L"' does not appear to be a project file!");
        return false;
    }
    if (name.find(L'~') != std::wstring::npos && !ToLongName(name)) {
        ShowProjectError(L"File '" + name + L"' does not exist!");
        return false;
    }
    frmProjectEx* workspace = frmProjectEx::Instance();
    forms::Screen::SetMousePointer(forms::vbHourglass);
    // Each window asks about its unsaved changes; the project closes whatever
    // the answers were.
    documents::FormWindows().UnloadAll();
    documents::Documents().UnloadAll();
    // The windows were unloaded first so that they close while the old project is still open. The
    // handler then also resets the caption and tells the add-in, even when no project was open.
    mnuFileCloseProject_Click();
    SetStatus(L"Loading project....", kBusy);
    if (clsToolbox* palette = Toolbox())
        palette->RestoreOriginalToolbox();
    // Without a workspace window this stays false and the id below becomes -1, so the loop ends
    // with the "can't be loaded" message.
    bool loaded = workspace && workspace->LoadProject(name);
    bool opened = false;
    // A project whose builder is missing may still be opened, or what was
    // read of it kept; each Yes to keeping it asks about the builder again.
    for (;;) {
        if (loaded) {
            forms::Screen::SetMousePointer(forms::vbHourglass);
            SetStatus(L"Setup project builder....", kBusy);
            // The add-in must be chosen before CurrentAddIn() is tested, since the test is about
            // this project's builder and not the previous one's.
            AddIns().SetCurrentAddIn(workspace->ProjectId());
            if (CurrentAddIn() || ShowProjectError(L"Can not find required DLL for this project\r\nOpen it anyway?",
                                                   forms::vbYesNo) == forms::vbYes) {
                opened = true;
                break;
            }
        }
        // An id from 0 to 32766 means that enough was read to be worth keeping; -1 or 32767 leads
        // to the plain failure message and out of the loop. The question also comes up after No to
        // a missing builder, although the load itself succeeded.
        const long id = workspace ? workspace->ProjectId() : -1;
        if (id >= 0 && id < kHighestBuilderId) {
            if (ShowProjectError(L"Loading of the project failed! Do you want to keep all infos system could recuperate?",
                                 forms::vbYesNo) == forms::vbYes) {
                loaded = true;
                continue;
            }
        } else {
            ShowProjectError(L"Project '" + name + L"' can't be loaded!");
        }
        break;
    }
    if (opened) {
        m_MRU.Add(name);
        dialog.SetLastFile(name);
        DispatchAddInEvent(kProjectFile, com::Variant(name));
        if (documents::clsCodeToolbox* snippets = CodeToolbox())
            snippets->FillCodeBox();
        SetStatus(L"Ready");
    } else {
        SetStatus(L"Project can't be loaded");
        m_MRU.Remove(name);
        // LoadProject may have left part of the project in the workspace, for instance when the
        // user declined to keep it, so it is closed again.
        if (workspace)
            workspace->CloseProject();
    }
    forms::Screen::SetMousePointer(forms::vbDefault);
    // The workspace pointer is followed only when opened is true, which cannot happen without a
    // workspace window.
    SetCaption(opened ? forms::App().Title + L" - " + workspace->ProjectName() : forms::App().Title);
    return opened;
}

void frmMain::mnuFileOpenProject_Click()
{
    errors::Procedure proc(L"frmMain.frm", L"mnuFileOpenProject_Click");
    proc.Step(1, [this] {
        // This dialog object keeps its own recent files, apart from m_MRU. OpenProject takes a
        // failed name out of m_MRU; here the name is taken out of the dialog's list, spelled as
        // the dialog returned it.
        ProjectOpenDialog dialog;
        const std::wstring name = dialog.GetOpenFile(hWnd());
        if (!name.empty() && !OpenProject(name))
            dialog.RemoveFromMRU(name);
    });
}

void frmMain::mnuFileSaveProject_Click()
{
    if (frmProjectEx* workspace = frmProjectEx::Instance())
        workspace->SaveProject();
}

// The current add-in stays: the Project menu goes on asking it.
void frmMain::mnuFileCloseProject_Click()
{
    if (frmProjectEx* workspace = frmProjectEx::Instance())
        workspace->CloseProject();
    // OpenProject runs this handler before loading, so the bare title also stands while the next
    // project is being read.
    SetCaption(forms::App().Title);
    documents::Documents().UnloadAll();
    documents::FormWindows().UnloadAll();
    // Sent after the project and its windows are closed, so a receiver can no longer count on
    // finding them open.
    DispatchAddInEvent(kProjectClosed);
    if (documents::clsCodeToolbox* snippets = CodeToolbox())
        snippets->CloseProject();
}

// Brings the Project menu up to date. The add-in's answers, the tree's selection and the menu as a
// whole are separate steps.
void frmMain::mnuProject_Click()
{
    errors::Procedure proc(L"frmMain.frm", L"mnuProject_Click");
    proc.Step(1, [this] {
        // Without an add-in the && below stops early: no question is sent and both items are
        // disabled. With one, only a clear True enables an item.
        const bool builder = AddIns().AddIn() != nullptr;
        EnableMainMenu(mnuProjClass, builder && AnswerToBoolean(DispatchAddInEvent(kCanAddClass)) == AnswerTruth::True);
        EnableMainMenu(mnuProjForm, builder && AnswerToBoolean(DispatchAddInEvent(kCanAddForm)) == AnswerTruth::True);
    });
    proc.Step(2, [this] {
        // The variant stays in a named variable while the bare pointer taken from it is in use, as
        // that pointer does not keep the object alive.
        const com::Variant selected = CallMember(ProjectTree(), L"GetSelectedFile");
        IDispatch* file = ObjectOf(selected);
        EnableMainMenu(mnuProjRemove, file != nullptr);
        EnableMainMenu(mnuProjFilePresent, file != nullptr);
        if (file) {
            // The check mark is refreshed only for a selected file; with none, the item is
            // disabled and its mark stays as it last was.
            mnuProjFilePresent.SetChecked(FlagOf(GetMember(file, L"PresentContent")));
            UpdateMainFormMenus();
        }
    });
    proc.Step(3, [] { shell::Menus().EnableMenu(mtProject); });
}

void frmMain::mnuProjClass_Click()
{
    DispatchAddInEvent(kNewClass);
}

void frmMain::mnuProjForm_Click()
{
    DispatchAddInEvent(kNewForm);
}

void frmMain::mnuProjAddFileImplementation_Click()
{
    AddFilesToProject(kAddImplementation);
}

void frmMain::mnuProjAddFileDef_Click()
{
    AddFilesToProject(kAddDefinition);
}

void frmMain::mnuProjAddFileForm_Click()
{
    AddFilesToProject(kAddForm);
}

void frmMain::mnuProjAddFileOther_Click()
{
    AddFilesToProject(kAddOther);
}

// The kind decides the dialog's filter and title, and then travels with each file to the project's
// Add and to the add-in event.
void frmMain::AddFilesToProject(int kind)
{
    errors::Procedure proc(L"frmMain.frm", L"AddFilesToProject", std::to_wstring(kind));
    IDispatch* tree = ProjectTree();
    // Stays empty when step 1 does not complete or there is no choice for this kind and language;
    // either way no dialog appears.
    std::optional<AddFileChoice> choice;
    proc.Step(1, [&] { choice = AddFileChoiceFor(AddedFileKind(kind), LongOf(GetMember(tree, L"Language"))); });
    if (!choice)
        return;
    const std::wstring selection = OpenDialog_Multiple(this, choice->filter, choice->title, CurrentFolder());
    if (selection.empty())
        return;
    // Created after the dialog has closed, so the busy pointer covers only the adding and saving
    // and goes away on leaving the method.
    forms::Hourglass busy;
    proc.Step(2, [&] {
        const com::Variant files = GetMember(tree, L"files");
        // GetNextSelectedFile takes no argument: it goes on with the walk that
        // GetFirstSelectedFile began, so nothing in the loop may start another one. An empty name
        // ends the walk.
        for (std::wstring file = GetFirstSelectedFile(selection); !file.empty(); file = GetNextSelectedFile()) {
            // A file already in the project gives no object and no event.
            const com::Variant added =
                CallMember(ObjectOf(files), L"Add", {com::Variant(file), com::Variant(static_cast<short>(kind))});
            if (ObjectOf(added))
                DispatchAddInEvent(kFileAdded, com::Variant(file), com::Variant(static_cast<short>(kind)));
        }
    });
    // Saved once after the whole selection rather than once per file.
    proc.Step(3, [&] { CallMember(tree, L"Save"); });
}

}
