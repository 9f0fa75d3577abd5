// "Choose folder": the program's own folder picker, a drive list and a
// folder list. BrowseFolder.GetFolder shows it modal and reads result and
// Folder once it hides; the close box and Cancel only hide it.
#pragma once

#include "Buttons.h"
#include "DirListBox.h"
#include "DriveListBox.h"
#include "Form.h"
#include "TextControls.h"

#include <string>

namespace velkast::shell {

class frmBrowseForFolder : public forms::Form {
public:
    frmBrowseForFolder();

    forms::Label lblCaption, Label2;
    forms::DirListBox lstFolder;
    forms::DriveListBox lstDrive;
    forms::CommandButton cmdOK, cmdCancel;

    // True once the user confirmed with OK.
    bool result = false;
    // The chosen folder, ending in a backslash.
    std::wstring Folder;

    // Loads the dialog, takes szCaption as its caption unless it is empty and
    // moves the lists to InitDir ("c:\work", "\work", "c:").
    void InitDialog(const std::wstring& szCaption, const std::wstring& InitDir);

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void lstDrive_Change();
    void lstFolder_Change();
    void cmdOK_Click();
    void cmdCancel_Click();
    std::vector<std::wstring> DriveEntries() const;

    // The drive list's entry last read, taken back when a chosen drive
    // cannot be read.
    long lastReadableDrive_ = 0;
};

}
