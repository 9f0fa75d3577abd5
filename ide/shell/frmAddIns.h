// The add-in manager ("Manage Add Ins"): the loaded add-ins as a list of
// check boxes, Install of a further add-in from a COM server file, and OK,
// which rewrites the add-in list file and reloads every add-in. It is the
// only writer of the list file.
#pragma once

#include "Buttons.h"
#include "CheckListBox.h"
#include "Form.h"
#include "TextControls.h"

#include "GdiObject.h"

namespace velkast::shell {

class frmAddIns : public forms::Form {
public:
    frmAddIns();

    forms::Label Label1;
    // One entry per add-in, "name (ProgID)"; checked keeps it in the list
    // file. Each entry's number is its position in the host's list, or -1
    // for an entry added by Install.
    forms::CheckListBox lstAddIn;
    forms::CommandButton cmdInstall, cmdOK, cmdCancel, cmdHelp;

    // Centres the dialog and lists the loaded add-ins, checked.
    void InitDialog();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void cmdInstall_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // Checks the entry with the text, adding it (number -1) when missing,
    // and makes it the current one.
    void CheckEntry(const std::wstring& text);

    win32::UniqueGdiObject<HFONT> font_;
};

}
