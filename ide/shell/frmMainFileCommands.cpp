// The File menu's document commands of the main window: open, save, save
// under another name, save all, properties and find in files.
#include "frmMain.h"

#include "DocumentCommands.h"
#include "FileHelpers.h"
#include "clsDocuments.h"
#include "frmFindInFiles.h"
#include "frmProjectEx.h"
#include "frmPropertiesEx.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "Hourglass.h"
#include "Bstr.h"
#include "PathHelpers.h"
#include "Procedure.h"
#include "Screen.h"

#include <shellapi.h>

namespace velkast::shell {

namespace {

// The shell's properties sheet of a file.
void ShowFileProperties(HWND owner, const std::wstring& FileName)
{
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof(request);
    // The properties verb is carried out by the shell's context menu handlers, which needs
    // SEE_MASK_INVOKEIDLIST. SEE_MASK_NOCLOSEPROCESS makes the caller the owner of any process
    // handle returned, hence the CloseHandle below; the handle may be null even on success.
    // SEE_MASK_FLAG_NO_UI keeps the shell from showing an error box, so a failure passes silently.
    request.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    request.hwnd = owner;
    request.lpVerb = L"properties";
    request.lpFile = FileName.c_str();
    if (ShellExecuteExW(&request) && request.hProcess)
        CloseHandle(request.hProcess);
}

}

void frmMain::BindFileCommands()
{
    mnuFileOpen.Click = [this] { mnuFileOpen_Click(); };
    mnuFileSave.Click = [this] { mnuFileSave_Click(); };
    mnuFileSaveAs.Click = [this] { mnuFileSaveAs_Click(); };
    mnuFileSaveAll.Click = [this] { mnuFileSaveAll_Click(); };
    mnuFileProperties.Click = [this] { mnuFileProperties_Click(); };
    mnuFileFind.Click = [this] { mnuFileFind_Click(); };
}

void frmMain::mnuFileOpen_Click()
{
    documents::Documents().OpenExternalFile(L"");
}

void frmMain::mnuFileSave_Click()
{
    errors::Procedure proc(L"frmMain.frm", L"mnuFileSave_Click");
    Form* child = GetActiveForm();
    if (!child)
        return;
    // The hourglass starts after the test for a child, so a save with nothing open does not touch
    // the pointer.
    forms::Hourglass busy;
    proc.Step(1, [child] {
        if (DocumentCommands* document = DocumentOf(child))
            document->SaveDocument();
    });
}

void frmMain::mnuFileSaveAs_Click()
{
    Form* child = GetActiveForm();
    if (!child)
        return;
    forms::Hourglass busy;
    DocumentCommands* document = DocumentOf(child);
    const std::wstring proposed = document ? document->DocumentFileName() : std::wstring();
    const std::wstring name = SaveDialog(this, L"All files (*.*)|*.*", L"Save file as...", CurrentFolder(), proposed);
    // An empty name means that no file was chosen, and the window keeps its name and contents.
    if (name.empty())
        return;
    // The check is made on the chosen target before anything is written, so a read-only file is
    // refused with a message and the document keeps its present name.
    if (IsFileReadOnly(name)) {
        forms::MsgBox(L"File '" + name + L"' is marked as read only. You can not save changes to this file",
                      forms::vbInformation, forms::App().Title + L" - Read Only File");
        return;
    }
    // The window takes the new name only once the file was written under it.
    if (document && document->SaveDocumentAs(name))
        child->SetCaption(com::WideFromAnsi(ExtractFilename(com::AnsiFromWide(name), false)));
}

void frmMain::mnuFileSaveAll_Click()
{
    errors::Procedure proc(L"frmMain.frm", L"mnuFileSaveAll_Click");
    forms::Hourglass busy;
    // The open documents are written before the project, and DoEvents lets waiting messages be
    // handled in between.
    proc.Step(1, [] {
        documents::Documents().SaveAllFiles();
        forms::DoEvents();
    });
    proc.Step(2, [] {
        if (frmProjectEx* workspace = frmProjectEx::Instance())
            workspace->SaveProject();
    });
}

void frmMain::mnuFileProperties_Click()
{
    // For a designer, properties means the property window, and the shell's sheet is not shown
    // even if that window does not exist. In every other case the sheet is for the file selected
    // in the workspace window, which need not be the one in the active code window.
    Form* child = GetActiveForm();
    if (child && child->Tag == L"form") {
        if (documents::frmPropertiesEx* properties = documents::frmPropertiesEx::Instance())
            properties->SetVisible();
        return;
    }
    frmProjectEx* workspace = frmProjectEx::Instance();
    const std::wstring selected = workspace ? workspace->SelectedFileName() : std::wstring();
    if (!selected.empty())
        ShowFileProperties(hWnd(), selected);
}

workspace::frmFindInFiles& frmMain::FindInFilesWindow()
{
    // Made on first use and then kept by the main window, so later searches use the same dialog
    // object.
    if (!findInFiles_)
        findInFiles_ = std::make_unique<workspace::frmFindInFiles>();
    return *findInFiles_;
}

void frmMain::mnuFileFind_Click()
{
    workspace::frmFindInFiles& findInFiles = FindInFilesWindow();
    // The dialog object is reused, so it is prepared again before each modal showing.
    findInFiles.InitDialog();
    findInFiles.Show(true, this);
}

}
