// The document manager's algorithms: finding, opening, handing out, saving,
// releasing and closing code windows, the settings and the status text.
#include "clsDocuments.h"

#include "DocumentKinds.h"
#include "OpenWindows.h"
#include "Velkast.h"
#include "ProjectModel.h"
#include "clsForms.h"
#include "frmDocForm.h"
#include "frmDocument.h"

#include "FileHelpers.h"
#include "IdeSettings.h"
#include "LateBound.h"
#include "PathHelpers.h"
#include "WindowHelpers.h"
#include "frmMain.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"
#include "Hourglass.h"
#include "ErrorHandler.h"
#include "Procedure.h"
#include "RuntimeError.h"
#include "Settings.h"

#include <commctrl.h>

namespace velkast::documents {

namespace {

// Finds, opens, hands out, saves and closes code windows for the IDE and its add-ins. GetDoc
// serves files through their project entries, OpenExternalFile serves the rest, and PresentFile
// tries the first and then the second; both make windows through NewCodeWindow, which owns them in
// windows_. Editors handed out by EditorOfFile or SavedEditorOfFile may sit in hidden windows with
// drawing frozen, and ReleaseFile ends that state by refreshing a visible window or by saving and
// unloading a hidden one. Lookups go through the program's loaded windows, not through windows_.
constexpr wchar_t kModule[] = L"clsDocuments.cls";
constexpr short kBusyLevel = 16;

using shell::GetMember;
using shell::ObjectRef;

shell::frmMain* MainWindow()
{
    // The cast gives null when the main window is of another type. Together with the loaded test,
    // callers need only one null check.
    auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance());
    return main && main->Loaded() ? main : nullptr;
}

std::string Ansi(const std::wstring& text)
{
    return com::AnsiFromWide(text);
}

std::wstring Wide(const std::string& text)
{
    return com::WideFromAnsi(text);
}

// The project's file entry by key (or by its name part); null for none.
com::ComPtr<IDispatch> ProjectFileItem(const std::wstring& key)
{
    // Reading the file collection raises when no project tree is there, so callers that must work
    // without a project catch that themselves.
    return ObjectRef(GetMember(shell::ObjectOf(ProjectFiles()), L"item", {com::Variant(key)}));
}

void SetUpExternalKind(frmDocument& w, const CodeWindowKind& kind)
{
    // Init runs before the icon and the colouring switches, so the two switches below have the
    // last word on a kind without colouring.
    if (kind.callInit)
        w.Init(kind.language);
    w.SetIcon(Wide(kind.icon));
    if (!kind.colouring) {
        w.Editor().Put(L"SyntaxColoring", com::Variant(false));
        w.Editor().Put(L"ChangeWords", com::Variant(false));
    }
}

}

clsDocuments& Documents()
{
    // Made on first use and kept for the whole run; add-ins hold references.
    static clsDocuments* documents = [] {
        auto* made = new clsDocuments();
        // This reference is never released, so add-ins that drop theirs cannot bring the count to
        // zero and destroy the manager.
        made->AddRef();
        return made;
    }();
    return *documents;
}

namespace {

// Whether the registry names this program as the object model's library;
// the registration may give the name in its long form ("\\?\" first).
bool ObjectModelRegisteredFor(const std::wstring& program)
{
    com::Bstr registered;
    // Asks for version 1.0 of the library; a failure means it is not registered, and the caller
    // then registers it.
    if (FAILED(QueryPathOfRegTypeLib(LIBID_Velkast, 1, 0, LOCALE_NEUTRAL, registered.Receive())))
        return false;
    std::wstring_view path = registered.View();
    constexpr std::wstring_view kLongForm = L"\\\\?\\";
    if (path.starts_with(kLongForm))
        path.remove_prefix(kLongForm.size());
    // Compares without regard to case, so "\\?\C:\ide\a.exe", cut to "C:\ide\a.exe", equals
    // "C:\IDE\A.EXE". The length is passed because a view need not end in a zero.
    return CompareStringOrdinal(path.data(), static_cast<int>(path.size()), program.c_str(),
                                static_cast<int>(program.size()), TRUE) == CSTR_EQUAL;
}

}

bool RegisterObjectModel()
{
    // The library's interfaces are fixed, so a registration that names this
    // program already holds all of it; writing it again on every start only
    // costs the start its time.
    const std::wstring program = errors::ProgramPath();
    if (ObjectModelRegisteredFor(program))
        return true;
    com::ComPtr<ITypeLib> library;
    return SUCCEEDED(LoadTypeLibEx(program.c_str(), REGKIND_REGISTER, library.Receive()));
}

clsDocuments::clsDocuments() : DualObject(DIID_clsDocuments) {}

frmDocument& clsDocuments::NewCodeWindow()
{
    // Windows that have been unloaded are destroyed here and not at their unload. A pointer to an
    // unloaded window therefore holds only until the next code window is made.
    std::erase_if(windows_, [](const std::unique_ptr<frmDocument>& window) { return !window->Loaded(); });
    windows_.push_back(std::make_unique<frmDocument>());
    frmDocument& w = *windows_.back();
    // The sink and the tag are in place before Load, so they are already there for anything
    // loading sets off. The tag "doc" is also the one UnloadAll closes by.
    w.fSinkObj = this;
    w.Tag = L"doc";
    w.Load();
    return w;
}

frmDocument* clsDocuments::FindDocument(const std::wstring& sFile)
{
    return FindWindowOfFile(sFile, CodeWindowOf, [](const frmDocument& w) { return w.m_FileName; });
}

void clsDocuments::SetUpProjectKind(frmDocument& w, IDispatch* projectFile)
{
    // Stays empty without a project entry, so KindOfProjectFile can tell an unknown file from one
    // whose type number is 0.
    std::optional<short> fileType;
    if (projectFile)
        fileType = static_cast<short>(shell::LongOf(GetMember(projectFile, L"FileType")));
    const CodeWindowKind kind = KindOfProjectFile(fileType, ProjectLanguage());
    SetUpExternalKind(w, kind);
}

// Looks for the project entry under three keys in turn: the name as given, the bare file name,
// then the path relative to the project. The entry only decides the kind and receives updates; a
// name with a path is loaded even without one. Null means that the file could not be found or
// loaded.
frmDocument* clsDocuments::GetDoc(const std::wstring& FileName, bool bVisible)
{
    errors::Procedure proc(kModule, L"GetDoc", FileName, errors::OnError::Skip);
    com::ComPtr<IDispatch> f;
    try {
        f = ProjectFileItem(FileName);
    } catch (...) {
        // An error at the first lookup, as when no project tree is there, ends the call.
        // PresentFile then goes on to open the file as an external one.
        return nullptr;
    }
    proc.Step(2, [&] {
        if (!f)
            f = ProjectFileItem(Wide(shell::ExtractFilename(Ansi(FileName), false)));
    });
    // A bare name that no entry knows gives no folder to load from, whereas a name with a path can
    // still be tried.
    if (!f && FileName.find(L'\\') == std::wstring::npos)
        return nullptr;
    proc.Step(3, [&] {
        if (f)
            return;
        std::string relative = shell::RelativePath(shell::ExtractPath(Ansi(ProjectFileName())),
                                                   shell::ExtractPath(Ansi(FileName)));
        // The separator is added only when missing: a relative path of "src" and the file "a.c"
        // give the key "src\a.c", while an empty one leaves just "a.c".
        if (!relative.empty() && relative.back() != '\\')
            relative += '\\';
        f = ProjectFileItem(Wide(relative + shell::ExtractFilename(Ansi(FileName), false)));
    });
    frmDocument* w = FindDocument(FileName);
    if (!w) {
        bool loaded = false;
        proc.Step(5, [&] {
            forms::Hourglass busy;
            // The pointer is set before loading, so a window whose load fails can still be
            // unloaded below.
            w = &NewCodeWindow();
            // A window opened only for its editor skips the kind's set-up and has its drawing
            // frozen; step 7 sets up the kind if the window is shown later.
            if (bVisible)
                SetUpProjectKind(*w, f.Get());
            else
                w->Editor().SetFreezeUpdate(true);
            loaded = w->LoadFile(FileName);
        });
        if (!loaded) {
            // The window is null here if making it was what failed.
            if (w)
                w->Unload();
            return nullptr;
        }
        forms::DoEvents();
    } else {
        proc.Step(6, [&] {
            // The flag keeps the project entry from being updated again for edits it has already
            // received.
            if (w->Editor().Dirty() && !w->FileSynchronized) {
                shell::CallMember(f.Get(), L"UpdateEmbeededFile", {com::Variant(w->tBox.Dispatch())});
                w->FileSynchronized = true;
            }
        });
        proc.Step(7, [&] {
            if (!w->Visible() && bVisible)
                SetUpProjectKind(*w, f.Get());
        });
    }
    if (bVisible) {
        // From here on errors reach the caller.
        w->BaseClass.ShowWindow(true);
        w->SetFocus_Later();
        w->GotoLine(1);
    }
    return w;
}

void clsDocuments::OpenExternalFile(const std::wstring& FileName)
{
    errors::Procedure proc(kModule, L"OpenExternalFile", FileName);
    std::wstring name = FileName;
    // Without a name the user is asked for one, and an empty answer from the dialog ends the call
    // without a message.
    if (name.empty()) {
        proc.Step(1, [&] {
            com::DispatchDriver dialog;
            const HRESULT created = com::DispatchDriver::Create(L"Scanrep.CDlg", dialog);
            // The failed creation is raised as a numbered run-time error, so it is reported like
            // the errors of the calls that follow.
            if (FAILED(created))
                throw errors::RuntimeError(429, "ActiveX component can't create object");
            shell::PutMember(dialog.Object(), L"Filter",
                             com::Variant(L"Text files (*.txt)|*.txt|C, C++ files (*.c;*.cpp)|*.c;*.cpp|"
                                          L"Header files (*.h)|*.h|JAVA files (*.java)|*.java|"
                                          L"Basic files (*.bas;*.cls;*.frm)|*.bas;*.cls;*.frm|All files (*.*)|*.*"));
            shell::PutMember(dialog.Object(), L"Section", com::Variant(L"UserFiles"));
            shell::PutMember(dialog.Object(), L"INIFileName", com::Variant(forms::App().Path + L"\\recent_files.ini"));
            shell::PutMember(dialog.Object(), L"Title", com::Variant(L"Open a file"));
            shell::frmMain* main = MainWindow();
            const long owner = main ? static_cast<long>(reinterpret_cast<LONG_PTR>(main->hWnd())) : 0;
            name = shell::TextOf(shell::CallMember(dialog.Object(), L"GetOpenFile", {owner}));
        });
        if (name.empty())
            return;
    }
    // A project is handed to the main window and never loaded into an editor; without a main
    // window nothing happens.
    if (shell::IsProjectFileName(name)) {
        if (shell::frmMain* main = MainWindow())
            main->OpenProject(name);
        return;
    }
    proc.Step(2, [&] {
        forms::Hourglass busy;
        if (frmDocument* open = FindDocument(name)) {
            // A file that is already open is only brought forward. Loading it a second time would
            // leave two editors with separate edits of one file.
            SetFocusOnForm(*open);
            return;
        }
        frmDocument& w = NewCodeWindow();
        SetUpExternalKind(w, KindOfExternalFile(Ansi(name)));
        if (w.LoadFile(name)) {
            w.BaseClass.ShowWindow(true);
            w.SetFocus_Later();
            w.GotoLine(1);
        } else {
            w.Unload();
        }
        forms::DoEvents();
    });
}

com::ComPtr<IDispatch> clsDocuments::EditorOfFile(const std::wstring& sFile)
{
    // An open window comes first, so the caller gets the live editor with its unsaved edits.
    // Otherwise GetDoc loads the file into a hidden window, which stays until it is released.
    if (frmDocument* open = FindDocument(sFile))
        return com::ComPtr<IDispatch>(open->tBox.Dispatch());
    frmDocument* w = GetDoc(sFile, false);
    return com::ComPtr<IDispatch>(w ? w->tBox.Dispatch() : nullptr);
}

com::ComPtr<IDispatch> clsDocuments::SavedEditorOfFile(const std::wstring& sFile)
{
    // This member answers its errors with a box of its own.
    const auto ownBox = [](const errors::ErrorDetails& error, const errors::ErrorPlace& place) {
        const int answer = forms::MsgBox(L"Error in clsDocuments::GetFile_Saved (" + std::to_wstring(error.number) +
                                             L" - " + error.description + L") on line " +
                                             std::to_wstring(place.step),
                                         forms::vbAbortRetryIgnore);
        return answer == forms::vbRetry    ? errors::ErrorAction::Retry
               : answer == forms::vbIgnore ? errors::ErrorAction::Ignore
                                           : errors::ErrorAction::Abort;
    };
    errors::Procedure proc(kModule, L"GetFile_Saved", sFile, ownBox);
    com::ComPtr<IDispatch> answer;
    frmDocument* w = nullptr;
    proc.Step(1, [&] { w = FindDocument(sFile); });
    if (w) {
        // Stays true for an unchanged editor and turns false when the user declines to save or the
        // save leaves changes behind; the caller then gets null.
        bool keep = true;
        proc.Step(2, [&] {
            if (!w->Editor().Dirty())
                return;
            if (forms::MsgBox(L"Must save file before proceeding\r\nSave " + sFile + L" ?", forms::vbYesNo) !=
                forms::vbYes) {
                keep = false;
                return;
            }
            w->SaveFile();
            // A save that failed leaves the editor changed: it is not handed out as saved.
            keep = !w->Editor().Dirty();
        });
        if (!keep || proc.Left())
            return {};
        proc.Step(3, [&] {
            // Drawing stops while the caller works on the editor; ReleaseFile turns it on again
            // for a visible window.
            w->Editor().SetFreezeUpdate(true);
            answer = com::ComPtr<IDispatch>(w->tBox.Dispatch());
        });
        return proc.Left() ? com::ComPtr<IDispatch>() : answer;
    }
    bool loaded = false;
    proc.Step(4, [&] {
        forms::Hourglass busy;
        w = &NewCodeWindow();
        w->Editor().SetFreezeUpdate(true);
        loaded = w->LoadFile(sFile);
        if (!loaded)
            w->Unload();
    });
    if (!loaded || proc.Left())
        return {};
    proc.Step(5, [&] {
        com::ComPtr<IDispatch> f;
        try {
            f = ProjectFileItem(sFile);
        } catch (const errors::RuntimeError&) {
            // A file outside any project has no entry to bring up to date.
        }
        // All three conditions matter: the file has an entry, loading has left the editor changed,
        // and the entry has not yet received that change.
        if (f && w->Editor().Dirty() && !w->FileSynchronized) {
            shell::CallMember(f.Get(), L"UpdateEmbeededFile", {com::Variant(w->tBox.Dispatch())});
            w->FileSynchronized = true;
        }
        forms::DoEvents();
        answer = com::ComPtr<IDispatch>(w->tBox.Dispatch());
    });
    return proc.Left() ? com::ComPtr<IDispatch>() : answer;
}

com::ComPtr<IDispatch> clsDocuments::CurrentFormSurface()
{
    shell::frmMain* main = MainWindow();
    forms::Form* active = main ? main->GetActiveForm() : nullptr;
    if (!active)
        return {};
    // The active window is preferred if it is a form window; otherwise, as when a code window is
    // active, the first window tagged "form" stands in for it.
    frmDocForm* form = FormWindowOf(active);
    if (!form)
        form = FormWindowOf(main->FindFirstForm(L"form"));
    return com::ComPtr<IDispatch>(form ? form->fc.Dispatch() : nullptr);
}

com::ComPtr<IDispatch> clsDocuments::TopFileObject()
{
    shell::frmMain* main = MainWindow();
    forms::Form* active = main ? main->GetActiveForm() : nullptr;
    if (!active)
        return {};
    std::wstring name;
    if (frmDocument* code = CodeWindowOf(active))
        name = code->m_FileName;
    else if (frmDocForm* form = FormWindowOf(active))
        name = form->FileName;
    // Empty when the active window is of another kind or has no file name yet; there is nothing to
    // look up in the project then.
    if (name.empty())
        return {};
    return ObjectRef(shell::CallMember(shell::ObjectOf(ProjectFiles()), L"FindFile", {com::Variant(name)}));
}

void clsDocuments::PresentFile(const std::wstring& FileName, long Line)
{
    errors::Procedure proc(kModule, L"PresentToUser", FileName);
    frmDocument* w = nullptr;
    proc.Step(1, [&] {
        // GetDoc gives null for names it cannot load and whenever the first project lookup fails,
        // yet the file may already be open as an external one, so the loaded windows are searched
        // next.
        w = GetDoc(FileName, true);
        if (!w)
            w = FindDocument(FileName);
    });
    if (!w) {
        proc.Step(2, [&] {
            OpenExternalFile(FileName);
            forms::Screen::SetMousePointer(forms::vbDefault);
        });
        // OpenExternalFile returns nothing, so the window is looked up again. None is found after
        // a failed load or when the name was that of a project.
        w = FindDocument(FileName);
        if (!w)
            return;
    }
    proc.Step(3, [&] {
        forms::DoEvents();
        w->GotoLine(Line);
        w->Editor().Refresh();
        w->SetFocus_Later();
    });
}

void clsDocuments::ReleaseFile(const std::wstring& FileName)
{
    errors::Procedure proc(kModule, L"ReleaseForm", FileName);
    frmDocument* w = FindDocument(FileName);
    if (!w)
        return;
    proc.Step(1, [&] {
        // A visible window is in the user's hands, so it is thawed, redrawn and left open with its
        // changes unsaved. Only a hidden one is saved and closed.
        if (w->Visible()) {
            if (w->Editor().FreezeUpdate())
                w->Editor().SetFreezeUpdate(false);
            w->Editor().RefreshComplete();
            w->UpdateClassView();
            InvalidateRect(w->hWnd(), nullptr, TRUE);
            UpdateWindow(w->hWnd());
            return;
        }
        // An unchanged editor skips the save and is unloaded at once; the save is tried only when
        // there is something to lose.
        if (w->Editor().Dirty() && !w->SaveFile()) {
            // The add-in's edits could not be written: the window shows them
            // to the user instead of losing them.
            w->Editor().SetFreezeUpdate(false);
            w->BaseClass.ShowWindow(true);
            return;
        }
        w->Unload();
        forms::DoEvents();
    });
}

bool clsDocuments::UnloadAll()
{
    return shell::UnloadFormCollection(L"doc");
}

void clsDocuments::ApplyDefaults()
{
    // The list is a copy of the pointers taken beforehand, so changes to the program's list of
    // forms do not disturb the loop.
    for (frmDocument* w : LoadedWindows(CodeWindowOf)) {
        try {
            w->ApplyDefault();
            w->Editor().RefreshComplete();
        } catch (...) {
            // One window that cannot take the settings does not keep the others from them.
        }
    }
}

void clsDocuments::CheckToReloadFiles()
{
    for (frmDocument* w : LoadedWindows(CodeWindowOf)) {
        if (!w->Visible())
            continue;
        try {
            w->NewerDocumentExist();
        } catch (...) {
            // Errors are ignored window by window.
        }
    }
}

std::wstring clsDocuments::GetSettings(const std::wstring& SettingName) const
{
    const std::string name = Ansi(SettingName);
    // The setting is used right after this check, so RaiseNoSuchProperty must leave by raising; if
    // it returned, a null pointer would be read.
    const shell::IdeSetting* setting = shell::FindIdeSetting(name);
    if (!setting)
        shell::RaiseNoSuchProperty(name);
    // The table's default is passed along, so a setting that has never been stored still has an
    // answer.
    return forms::GetSetting(forms::App().Title, Wide(setting->section), Wide(shell::SettingKey(name)),
                             Wide(setting->defaultValue));
}

void clsDocuments::PutSettings(const std::wstring& SettingName, const std::wstring& Setting)
{
    const std::string name = Ansi(SettingName);
    const shell::IdeSetting* setting = shell::FindIdeSetting(name);
    if (!setting)
        shell::RaiseNoSuchProperty(name);
    // The text is first put into the setting's stored form, so what is saved can differ from what
    // the caller passed.
    const std::string stored = shell::StoredSettingText(*setting, Ansi(Setting));
    forms::SaveSetting(forms::App().Title, Wide(setting->section), Wide(shell::SettingKey(name)), Wide(stored));
}

void clsDocuments::SetFocusOnForm(forms::Form& frm)
{
    // A window that is neither a code window nor a form window is left alone.
    if (frmDocument* w = CodeWindowOf(&frm))
        w->BaseClass.ShowWindow(true);
    else if (frmDocForm* form = FormWindowOf(&frm))
        form->BaseClass.ShowWindow(true);
}

// Nothing to do at unload: the window object stays in windows_ until NewCodeWindow sweeps it out.
void clsDocuments::When_FormUnload(const std::wstring&, frmDocument&) {}

void clsDocuments::SetStatusText(const std::wstring& StatusText, short Level)
{
    shell::frmMain* main = MainWindow();
    if (!main)
        return;
    // The text and the picture go in together, so the bar draws once: a
    // search sets it for every file that holds the text.
    forms::StatusBar& bar = main->sbStatusBar;
    // Level 16 shows the text with the hourglass and level 0 the text alone. Any other level
    // ignores the text and just redraws the bar.
    if (Level == kBusyLevel) {
        const long picture = main->imgMenu.IndexOf(L"Hourglass");
        // Picture positions count from 1 with 0 for a missing name, while image lists count from
        // 0: position 3 is image 2. Without the picture the text still appears.
        bar.SetSimpleTextAndPicture(StatusText, picture ? ImageList_GetIcon(main->imgMenu.Handle(),
                                                                             static_cast<int>(picture - 1),
                                                                             ILD_TRANSPARENT)
                                                        : nullptr);
    } else if (Level == 0) {
        bar.SetSimpleTextAndPicture(StatusText, nullptr);
    } else {
        bar.Refresh();
    }
}

}
