// The help-file chooser ("Select HELP file"): the help files the current
// add-in knows and the IDE's own help, one of which the user picks for a
// word that has no help file of its own.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "ImageList.h"
#include "ListView.h"

#include <string>

namespace velkast::workspace {

class frmSelectHelp : public forms::Form {
public:
    frmSelectHelp();

    forms::ListView lstHelp;
    forms::ImageList ImageList1;
    forms::CommandButton cmdOK, cmdCancel;

    // The chosen help file or topic reference; "" when none was chosen.
    std::wstring FileName;

    // Fills the list from the add-in's help files (event 167) and, with
    // IncludeVelkHelp, the IDE's help; answers the number of entries, or -1
    // when the add-in has no list. With one entry it is chosen at once
    // (FileName); otherwise the caller shows the dialog modally.
    int InitDialog(const std::wstring& Caption, bool IncludeVelkHelp);

    // Whether the IDE's own help is one of the entries.
    bool IncludesVelkastHelp() const { return includesVelkastHelp_; }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    bool includesVelkastHelp_ = false;
};

}
