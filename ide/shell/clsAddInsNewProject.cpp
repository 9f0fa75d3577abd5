// File > New: a project made by the add-in chosen on the New dialog's
// project page, or an empty file of the kind chosen on its file page.
#include "clsAddIns.h"

#include "AddInEvents.h"
#include "FileHelpers.h"
#include "LateBound.h"
#include "NewFileRules.h"
#include "StartUp.h"
#include "clsToolbox.h"
#include "ToolbarImages.h"
#include "WindowHelpers.h"
#include "clsCodeToolbox.h"
#include "clsDocuments.h"
#include "clsForms.h"
#include "frmDocForm.h"
#include "frmMain.h"
#include "frmNewProject.h"
#include "frmProjectEx.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"
#include "Procedure.h"
#include "Screen.h"

#include <filesystem>
#include <fstream>

namespace velkast::shell {

namespace {

// Carries out File > New from the dialog to the opened result. NewProject fills the dialog with
// the add-ins that can present themselves, then takes one of two paths: it closes the open project
// and lets NewProjectBy ask the chosen add-in for a new one, or it makes a single file through
// CreateGenericFile or CreateEmptyFormFile. The project tree is reached by late-bound calls on the
// workspace window's control. Choices are read from the dialog before it is unloaded, as they live
// in its controls.
constexpr long kNewProject = 1, kFileAdded = 16, kProjectClosed = 23;
constexpr short kFormFile = 3;

std::wstring WithBackslash(std::wstring folder)
{
    // "C:\work" becomes "C:\work\", a name that ends in a backslash stays as it is, and an empty
    // one becomes a lone backslash.
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

bool FileExists(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // A folder of that name does not count as a file, and neither does a name whose attributes
    // cannot be read.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The plain files of a folder (no sub-folders).
std::vector<std::wstring> FilesIn(const std::wstring& folder)
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((WithBackslash(folder) + L"*.*").c_str(), &found);
    // A failed search has no handle to close, hence the return ahead of FindClose.
    if (search == INVALID_HANDLE_VALUE)
        return files;
    // FindFirstFileW has already filled in the first match, so the test for more comes after the
    // body. The entries "." and ".." are folders and drop out with the others.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(WithBackslash(folder) + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

// A new file with that content; an existing file is kept as it is. False
// when the file cannot be made.
bool MakeNewFile(const std::wstring& name, const std::string& content)
{
    if (FileExists(name))
        return true;
    // Binary mode writes the content's line ends unchanged. If the file cannot be opened, the
    // stream is in a failed state and the result is false.
    std::ofstream file(std::filesystem::path(name), std::ios::binary);
    file << content;
    return static_cast<bool>(file);
}

IDispatch* Tree()
{
    frmProjectEx* workspace = frmProjectEx::Instance();
    return workspace ? workspace->tView.Dispatch() : nullptr;
}

// Adds the file to the project and saves the project file.
void AddToProject(const std::wstring& FileName, int FileType)
{
    const com::Variant files = GetMember(Tree(), L"files");
    CallMember(ObjectOf(files), L"Add", {com::Variant(FileName), com::Variant(static_cast<short>(FileType))});
    // Saving comes after the Add, so that the project file on disk includes the new file.
    CallMember(Tree(), L"Save");
}

bool Listed(forms::ListView& list, const std::wstring& key)
{
    // List items count from 1. Case is ignored, so "Basic" and "BASIC" are the same key.
    for (long i = 1; i <= list.ItemCount(); ++i) {
        if (_wcsicmp(list.ListItems(i).Key().c_str(), key.c_str()) == 0)
            return true;
    }
    return false;
}

}

void clsAddIns::NewProject()
{
    workspace::frmNewProject dialog;
    dialog.InitDialog();
    for (const Entry& entry : entries_) {
        com::Variant id, name, picture;
        com::DispatchDriver addIn(entry.object.Get());
        // The null test stands first, so a blank or failed entry is skipped before a call is made
        // on it. An add-in has to answer all three questions to be offered.
        if (!entry.object || FAILED(addIn.Call(L"GetId", {}, &id)) || FAILED(addIn.Call(L"GetLongName", {}, &name)) ||
            FAILED(addIn.Call(L"GetPresentationPicture", {}, &picture)))
            continue;
        const std::wstring displayName = TextOf(name);
        com::ComPtr<IPictureDisp> pictureObject;
        if (IDispatch* object = ObjectOf(picture))
            object->QueryInterface(IID_IPictureDisp, pictureObject.ReceiveVoid());
        // An answer that is no picture leaves pictureObject null. Of two add-ins with the same
        // name just the first is listed, as the name is also the row's key.
        if (!pictureObject || Listed(dialog.lView, displayName))
            continue;
        try {
            const long image = dialog.lImages.Add(L"", pictureObject.Get(), kMenuImageMask);
            // The Tag carries the add-in's id as text, which is turned back into a number once the
            // dialog is answered: 7 is stored as "7".
            dialog.lView.AddItem(displayName, displayName, image).Tag = std::to_wstring(LongOf(id));
        } catch (const errors::RuntimeError&) {
            // A picture the list cannot take keeps the add-in off the page.
        }
    }
    dialog.Show(true, dynamic_cast<frmMain*>(forms::MDIForm::Instance()));
    // Up to here the open project has not been touched, so leaving now changes nothing in it.
    if (!dialog.result) {
        dialog.Unload();
        return;
    }
    if (dialog.SelectionType == 2) {
        errors::Procedure proc(L"clsAddIns", L"NewProject");
        // The old project is closed before the new location is looked at, so a Cancel at the
        // question below ends with no project open. Its windows are unloaded before the add-in
        // hears that the project is closed.
        proc.Step(1, [] {
            if (clsToolbox* palette = Toolbox())
                palette->RestoreOriginalToolbox();
            if (frmProjectEx* workspace = frmProjectEx::Instance())
                workspace->CloseProject();
            documents::Documents().UnloadAll();
            documents::FormWindows().UnloadAll();
            DispatchAddInEvent(kProjectClosed);
            if (documents::clsCodeToolbox* snippets = CodeToolbox())
                snippets->CloseProject();
        });
        const std::wstring location = dialog.txtLocation.Text();
        MakePathAux(location);
        SetCurrentDirectoryW(location.c_str());
        // Sub-folders are not counted, so a folder that holds nothing else raises no question. Yes
        // deletes the files, No keeps them and goes on, and Cancel stops before the add-in is
        // asked for a project.
        if (!FilesIn(location).empty()) {
            const int answer = forms::MsgBox(L"Directory '" + location +
                                                 L"' is not empty. Do you want to delete files before creating the project?",
                                             forms::vbYesNoCancel);
            if (answer == forms::vbCancel) {
                dialog.Unload();
                return;
            }
            if (answer == forms::vbYes) {
                // The folder is read again after the answer, so files that came while the question
                // stood are deleted too. Files in sub-folders stay, and a file that cannot be
                // deleted is passed over.
                for (const std::wstring& file : FilesIn(location))
                    DeleteFileW(file.c_str());
            }
        }
        const std::wstring projectName = dialog.txtProjectName.Text();
        forms::ListItem* chosen = dialog.lView.SelectedItem();
        // The chosen row belongs to the dialog's list, so its id is copied before the dialog is
        // unloaded. With no row chosen the id is 0.
        const long tag = chosen ? _wtol(chosen->Tag.c_str()) : 0;
        dialog.Unload();
        forms::DoEvents();
        NewProjectBy(tag, location, projectName);
        return;
    }
    const std::wstring location = WithBackslash(dialog.txtFileLocation.Text());
    const std::wstring fileName = dialog.txtFileName.Text();
    forms::ListItem* chosen = dialog.lViewFileType.SelectedItem();
    // A null kind means that no known file type was chosen; then no file is made, and just the
    // focus and the mouse pointer are set.
    const NewFileKind* kind = NewFileKindOf(chosen ? _wtoi(chosen->Tag.c_str()) : 0);
    const bool add = dialog.cbAddToProject.Value() == forms::vbChecked;
    dialog.Unload();
    forms::DoEvents();
    std::wstring fullName = location + fileName;
    if (kind && kind->form)
        CreateEmptyFormFile(fullName, kind->fileType, com::WideFromAnsi(kind->defExt), add);
    else if (kind)
        CreateGenericFile(fullName, kind->fileType, com::WideFromAnsi(kind->defExt), add);
    // CreateGenericFile has put the completed name into fullName by now. The test keeps a file
    // that could not be made from being opened.
    if (kind && FileExists(fullName))
        documents::Documents().OpenExternalFile(fullName);
    SetFocusOnMainForm();
    forms::Screen::SetMousePointer(forms::vbDefault);
}

void clsAddIns::NewProjectBy(long tag, const std::wstring& location, const std::wstring& projectName)
{
    IDispatch* maker = nullptr;
    for (const Entry& entry : entries_) {
        com::Variant id;
        // The id is asked anew, as it was for the dialog's rows, and the first add-in that gives
        // it wins. When none does, the method ends without a project.
        if (entry.object && SUCCEEDED(com::DispatchDriver(entry.object.Get()).Call(L"GetId", {}, &id)) &&
            LongOf(id) == tag) {
            maker = entry.object.Get();
            break;
        }
    }
    if (!maker)
        return;
    // These variants own the values that the references below point to, so they have to live until
    // Invoke returns. The location and the name go by reference; what the add-in writes into them
    // is not read back.
    com::Variant call[] = {com::Variant(kNewProject), com::Variant(location), com::Variant(projectName), com::Variant(L"")};
    const com::Variant byReference[] = {call[0], com::Variant::ReferenceTo(call[1]), com::Variant::ReferenceTo(call[2]),
                                        call[3]};
    com::Variant answer;
    if (FAILED(com::DispatchDriver(maker).Invoke(L"OnEvent", DISPATCH_METHOD, byReference, &answer)))
        return;
    const std::wstring project = TextOf(answer);
    // The answer is the new project's file name. An empty one means that no project was made, so
    // the recent files and the caption stay as they were.
    if (project.empty())
        return;
    errors::Procedure proc(L"clsAddIns", L"NewProject");
    proc.Step(1, [&project] {
        if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance())) {
            main->AddMRUFile(project);
            frmProjectEx* workspace = frmProjectEx::Instance();
            // The name is read after the add-in has made the project. With the title "IDE" and a
            // project called Demo the caption is "IDE - Demo".
            main->SetCaption(forms::App().Title + L" - " + (workspace ? workspace->ProjectName() : std::wstring()));
        }
    });
    proc.Step(2, [] {
        if (documents::clsCodeToolbox* snippets = CodeToolbox())
            snippets->FillCodeBox();
    });
    proc.Step(3, [this] { OpenFirstForm(); });
}

void clsAddIns::CreateGenericFile(std::wstring& FileName, int FileType, const std::wstring& defExt, bool addToPrj)
{
    const std::wstring completed = com::WideFromAnsi(CompleteNewFileName(com::AnsiFromWide(FileName), com::AnsiFromWide(defExt)));
    // On failure FileName keeps the value it came with; it is changed at the end, once the file
    // exists.
    if (!MakeNewFile(completed, {}))
        return;
    if (addToPrj) {
        errors::Procedure proc(L"clsAddIns", L"CreateGenericFile", completed);
        // The project has to contain the file and be saved before the add-in is told of it, and
        // the file is opened last.
        proc.Step(1, [&] { AddToProject(completed, FileType); });
        proc.Step(2, [&] { DispatchAddInEvent(kFileAdded, com::Variant(completed), com::Variant(static_cast<short>(FileType))); });
        proc.Step(3, [&] { documents::Documents().OpenExternalFile(completed); });
    }
    FileName = completed;
    forms::Screen::SetMousePointer(forms::vbDefault);
}

void clsAddIns::CreateEmptyFormFile(const std::wstring& FileName, int FileType, const std::wstring& defExt,
                                    bool addToPrj)
{
    const std::string name = CompleteNewFileName(com::AnsiFromWide(FileName), com::AnsiFromWide(defExt));
    const std::wstring completed = com::WideFromAnsi(name);
    // The file is made before addToPrj is tested, so an empty form is written even when it does
    // not go into the project. The steps below are for project files.
    if (!MakeNewFile(completed, EmptyFormFileText(name)) || !addToPrj)
        return;
    errors::Procedure proc(L"clsAddIns", L"CreateEmptyFormFile", completed);
    proc.Step(1, [&] { AddToProject(completed, FileType); });
    proc.Step(2, [&] { DispatchAddInEvent(kFileAdded, com::Variant(completed), com::Variant(static_cast<short>(FileType))); });
    proc.Step(3, [&] {
        // A null designer means that the form could not be had; it is passed over here without a
        // message, while OpenFirstForm shows one.
        if (documents::frmDocForm* designer = documents::FormWindows().GetForm(completed))
            designer->ShowForm();
    });
}

void clsAddIns::OpenFirstForm()
{
    forms::Screen::SetMousePointer(forms::vbHourglass);
    errors::Procedure proc(L"clsAddIns", L"OpenFirstForm");
    proc.Step(1, [] {
        const com::Variant files = GetMember(Tree(), L"files");
        const long count = LongOf(GetMember(ObjectOf(files), L"Count"));
        // The collection counts from 1. With the file types 1, 3, 3 the second file is opened and
        // the third is not looked at; with no 3 among them nothing opens.
        for (long i = 1; i <= count; ++i) {
            const com::Variant file = CallMember(ObjectOf(files), L"item", {com::Variant(i)});
            if (LongOf(GetMember(ObjectOf(file), L"FileType")) != kFormFile)
                continue;
            const std::wstring name = TextOf(GetMember(ObjectOf(file), L"FileName"));
            documents::frmDocForm* designer = documents::FormWindows().GetForm(name);
            if (!designer) {
                forms::MsgBox(L"Unable to open form file " + name, forms::vbCritical);
                // This return leaves the step's lambda and not the method, so the mouse pointer is
                // still reset below. A form that fails to open ends the search, and later forms
                // are not tried.
                return;
            }
            designer->ShowForm();
            if (frmProjectEx* workspace = frmProjectEx::Instance())
                workspace->SelectToolboxTab();
            return;
        }
    });
    forms::Screen::SetMousePointer(forms::vbDefault);
}

}
