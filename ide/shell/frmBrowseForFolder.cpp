// The folder picker dialog.
#include "frmBrowseForFolder.h"
#include "FormPlacement.h"

#include "Application.h"
#include "FolderChoice.h"
#include "Procedure.h"
#include "RuntimeError.h"
#include "Screen.h"

namespace velkast::shell {

frmBrowseForFolder::frmBrowseForFolder()
    : Form(L"frmBrowseForFolder", [] {
          // The base class needs the finished design before the constructor's body runs, so the
          // lambda builds it and changes the taskbar setting on the way.
          forms::FormDesign design{L"Choose folder", 0, 0, 4800, 4400, forms::vbFixedDialog};
          design.showInTaskbar = false;
          return design;
      }())
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    lstDrive.Change = [this] { lstDrive_Change(); };
    lstFolder.Change = [this] { lstFolder_Change(); };
    // A click on a folder shows the caption a change of folder shows.
    lstFolder.Click = [this] { lstFolder_Change(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<forms::ControlLayout> frmBrowseForFolder::Layout()
{
    return {
        {&lblCaption, L"lblCaption", L"&Folder:", 120, 120, 4440, 255},
        {&lstFolder, L"lstFolder", nullptr, 120, 420, 3000, 2700},
        {&Label2, L"Label2", L"&Drive:", 120, 3240, 3000, 255},
        {&lstDrive, L"lstDrive", nullptr, 120, 3510, 3000, 2000},
        {&cmdOK, L"cmdOK", L"OK", 3360, 420, 1200, 375},
        {&cmdCancel, L"cmdCancel", L"Cancel", 3360, 900, 1200, 375},
    };
}

void frmBrowseForFolder::Form_Load()
{
    // Until OK is pressed the answer is no, whichever way the dialog ends.
    result = false;
    forms::CentreOnScreen(*this);
}

void frmBrowseForFolder::Form_Activate()
{
    // The drive shown at this moment is the first one lstDrive_Change can go back to.
    lastReadableDrive_ = lstDrive.ListIndex();
}

void frmBrowseForFolder::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box answers as Cancel does; the program's own unload goes through.
    if (UnloadMode == forms::vbFormControlMenu) {
        // Cancelling the unload keeps the form loaded and only hidden, so the caller can still
        // read result.
        Cancel = 1;
        Hide();
        result = false;
    }
}

void frmBrowseForFolder::InitDialog(const std::wstring& szCaption, const std::wstring& InitDir)
{
    Load();
    if (!szCaption.empty())
        SetCaption(szCaption);
    const InitDirParts parts = SplitInitDir(InitDir);
    // A start folder that cannot be shown leaves the lists where they are.
    errors::Procedure quietly(L"frmBrowseForFolder", L"InitDialog", InitDir, errors::OnError::Skip);
    // Without a drive part the drive list stays untouched and the path goes straight to the folder
    // list.
    if (parts.drive.empty()) {
        quietly.Step(3, [&] { lstFolder.SetPath(parts.path); });
        return;
    }
    // The drive is set before the path because lstDrive_Change points the folder list at the drive
    // and would otherwise replace the wanted folder. Entry 0 is a valid find, so the test is for 0
    // or more.
    if (const int entry = FindDriveEntry(DriveEntries(), parts.drive); entry >= 0) {
        lstDrive.SetListIndex(entry);
        quietly.Step(4, [&] { lstFolder.SetPath(parts.path); });
        return;
    }
    // The drive is not in the list, so only the folder list is tried. This step runs under its own
    // Procedure, without the Skip used above.
    errors::Procedure proc(L"frmBrowseForFolder", L"InitDialog", InitDir);
    proc.Step(5, [&] { lstFolder.SetPath(parts.path); });
}

std::vector<std::wstring> frmBrowseForFolder::DriveEntries() const
{
    // The entries keep the list's order, so the position FindDriveEntry returns can be used
    // directly as the list index.
    std::vector<std::wstring> entries;
    for (long i = 0; i < lstDrive.ListCount(); ++i)
        entries.push_back(lstDrive.List(i));
    return entries;
}

void frmBrowseForFolder::lstDrive_Change()
{
    try {
        // An unreadable drive throws here, before the next line, so lastReadableDrive_ keeps the
        // last drive that worked.
        lstFolder.SetPath(lstDrive.Drive());
        lastReadableDrive_ = lstDrive.ListIndex();
    } catch (const errors::RuntimeError&) {
        forms::MsgBox(L"Drive unavailable!", forms::vbOKOnly);
        // A negative index means there is no earlier drive to return to; the selection then stays
        // on the failed one.
        if (lastReadableDrive_ >= 0)
            lstDrive.SetListIndex(lastReadableDrive_);
    }
}

void frmBrowseForFolder::lstFolder_Change()
{
    lblCaption.SetCaption(L"Folder: " + lstFolder.Path());
}

void frmBrowseForFolder::cmdOK_Click()
{
    // Folder is filled before the form hides, so the caller finds it ready together with result.
    Folder = FolderWithBackslash(lstFolder.Path());
    result = true;
    Hide();
}

void frmBrowseForFolder::cmdCancel_Click()
{
    // Folder is left as it was, so the caller must look at result first.
    result = false;
    Hide();
}

}
