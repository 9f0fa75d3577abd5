// The commands of the workspace window's two context menus and the Project
// menu items that reuse them: they act on the class tree's selection.
#include "frmMain.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "ProgramVersion.h"
#include "StartUp.h"
#include "WorkspaceTargets.h"
#include "clsToolbox.h"
#include "frmProjectEx.h"

#include "clsDocuments.h"
#include "frmDocument.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"

#include <shellapi.h>

namespace velkast::shell {

namespace {

// Carries out the commands of the workspace window's context menus, together with the Project menu
// items that share them. Each command asks the class tree for its selection at the moment of the
// click and keeps nothing between clicks. Work on files goes to the selected file's object or to
// the shell, work on classes goes to the add-in as an event, and the remaining commands are passed
// to the workspace window or the toolbox. The handlers run inside numbered steps of
// errors::Procedure.
constexpr wchar_t kModule[] = L"frmMain";
constexpr long kAddFunction = 66, kAddVariable = 67;

// Null when there is no workspace window. It is fetched anew for each call, so no handler holds on
// to the tree of a window that has closed.
IDispatch* Tree()
{
    frmProjectEx* workspace = frmProjectEx::Instance();
    return workspace ? workspace->tView.Dispatch() : nullptr;
}

// The variant returned by CallMember is a temporary, so the object is handed on in a ComPtr with a
// reference of its own. Handlers treat an empty pointer as "no file selected" and do nothing.
com::ComPtr<IDispatch> SelectedFile()
{
    return ObjectRef(CallMember(Tree(), L"GetSelectedFile"));
}

// The answer to GetSelectedClass is passed on untested as the event's argument, so the receiver
// has to deal with an empty selection.
void SendWithSelectedClass(long eventId)
{
    DispatchAddInEvent(eventId, CallMember(Tree(), L"GetSelectedClass"));
}

void PresentControlDialog()
{
    if (clsToolbox* palette = Toolbox())
        palette->PresentControlDialog();
}

}

void frmMain::BindWorkspaceMenuCommands()
{
    // Turns a method of the workspace window into a click handler. The window is looked up when
    // the click comes, not when the menu is bound, so binding may happen before the window exists,
    // and a click without it does nothing.
    const auto onWorkspace = [](void (frmProjectEx::*command)()) {
        return [command] {
            if (frmProjectEx* workspace = frmProjectEx::Instance())
                (workspace->*command)();
        };
    };
    mnuPopup1Save.Click = [this] { mnuPopup1Save_Click(); };
    mnuPopup1Touch.Click = [this] { mnuPopup1Touch_Click(); };
    mnuPopup1_Content.Click = [this] { mnuPopup1_Content_Click(); };
    mnuPopup1AddImpl.Click = [this] { mnuPopup1AddImpl_Click(); };
    mnuPopup1AddDef.Click = [this] { mnuPopup1AddDef_Click(); };
    mnuPopup1AddForm.Click = [this] { mnuPopup1AddForm_Click(); };
    mnuPopup1AddOther.Click = [this] { mnuPopup1AddOther_Click(); };
    // The Project menu shares the context menu's handler; its check mark is set from the same
    // PresentContent flag by mnuProject_Click.
    mnuProjFilePresent.Click = [this] { mnuPopup1_Content_Click(); };
    mnuPopup1Remove.Click = onWorkspace(&frmProjectEx::RemoveSelectedFile);
    mnuProjRemove.Click = onWorkspace(&frmProjectEx::RemoveSelectedFile);
    mnuPopup1Change.Click = onWorkspace(&frmProjectEx::ChangeSelectedFile);
    mnuPopup1Properties.Click = [this] { mnuPopup1Properties_Click(); };
    im_class_addf.Click = [] {
        errors::Procedure proc(kModule, L"im_class_addf_Click");
        proc.Step(1, [] { SendWithSelectedClass(kAddFunction); });
    };
    im_class_addv.Click = [] {
        errors::Procedure proc(kModule, L"im_class_addv_Click");
        proc.Step(1, [] { SendWithSelectedClass(kAddVariable); });
    };
    mnuProjectActiveX.Click = [] { PresentControlDialog(); };
}

void frmMain::mnuPopup1Save_Click()
{
    errors::Procedure proc(kModule, L"mnuPopup1Save_Click");
    proc.Step(1, [] {
        // Save reports failure through its result, not only through an error, so a false answer
        // needs a message of its own.
        if (!FlagOf(CallMember(Tree(), L"Save")))
            MsgBox(L"Error during saving project; project NOT saved", vbCritical, kProductName);
    });
}

// A touch that fails leaves the file as it was and says nothing.
void frmMain::mnuPopup1Touch_Click()
{
    errors::Procedure proc(kModule, L"mnuPopup1Touch_Click", {}, errors::OnError::Skip);
    proc.Step(1, [] {
        const com::ComPtr<IDispatch> selected = SelectedFile();
        if (!selected)
            return;
        const std::wstring name = TextOf(GetMember(selected.Get(), L"FileName"));
        if (name.empty())
            return;
        com::DispatchDriver file;
        // File.File is found through its registration. Where it cannot be created, the HRESULT
        // test ends the command quietly.
        if (SUCCEEDED(com::DispatchDriver::Create(L"File.File", file)))
            file.Call(L"Touch", {com::Variant(name)});
    });
}

// The flag changes even when the project cannot be saved.
void frmMain::mnuPopup1_Content_Click()
{
    errors::Procedure proc(kModule, L"mnuPopup1_Content_Click");
    proc.Step(1, [] {
        const com::ComPtr<IDispatch> selected = SelectedFile();
        if (!selected)
            return;
        // The flag is flipped first and then saved, so the saved project holds the new value.
        PutMember(selected.Get(), L"PresentContent", com::Variant(!FlagOf(GetMember(selected.Get(), L"PresentContent"))));
        CallMember(Tree(), L"Save");
    });
}

// The shell's properties sheet of the selected file; the process handle
// the shell hands back is closed at once, as nothing waits on it.
void frmMain::mnuPopup1Properties_Click()
{
    errors::Procedure proc(kModule, L"mnuPopup1Properties_Click");
    proc.Step(1, [this] {
        const com::ComPtr<IDispatch> selected = SelectedFile();
        if (!selected)
            return;
        const std::wstring name = TextOf(GetMember(selected.Get(), L"FileName"));
        SHELLEXECUTEINFOW info{};
        // The shell reads the structure's size to know its layout, so it must be set before the
        // call. The empty braces above leave the other fields zero, hProcess among them.
        info.cbSize = sizeof(info);
        // SEE_MASK_INVOKEIDLIST lets the shell find "properties", a verb that comes from the
        // file's shortcut menu rather than its registered type. SEE_MASK_NOCLOSEPROCESS asks for
        // hProcess, and SEE_MASK_FLAG_NO_UI suppresses the shell's error box.
        info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
        info.hwnd = hWnd();
        info.lpVerb = L"properties";
        info.lpFile = name.c_str();
        info.lpParameters = L"";
        info.lpDirectory = L"";
        info.nShow = SW_HIDE;
        ShellExecuteExW(&info);
        // A properties sheet usually starts no process, so the handle can be null even after
        // success.
        if (info.hProcess)
            CloseHandle(info.hProcess);
    });
}

void frmMain::im_class_goto_Click(int Index)
{
    errors::Procedure proc(kModule, L"im_class_goto_Click", std::to_wstring(Index));
    proc.Step(1, [this, Index] {
        // Each item's Tag carries the file and line to go to. The parser works on ANSI text, hence
        // the conversion there and back.
        const GotoPlace place = ParseGotoTag(com::AnsiFromWide(im_class_goto(Index).Tag));
        const std::wstring path = com::WideFromAnsi(place.path);
        if (documents::frmDocument* w = documents::Documents().GetDoc(path, true))
            w->GotoLine(place.line);
        else
            MsgBox(L"Unable to open '" + path + L"'", vbCritical);
    });
}

}
