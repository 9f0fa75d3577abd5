// The find-in-files window, as far as the main window prepares and shows it:
// the text to look for, the folder and the kinds of file. The search itself
// comes with the search windows.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"

namespace velkast::shell {

class frmFindInFiles : public forms::Form {
public:
    frmFindInFiles();

    forms::Label lblFind, lblFolder, lblTypes;
    forms::TextBox txtFind, txtFolder;
    forms::ComboBox cmbTypes;
    forms::CommandButton cmdFind, cmdCancel;

    // Centres the window, proposes the project's folder (else the current
    // one, else "C:\"), selects the first kind of file and takes the text to
    // look for from the active code window's selection.
    void InitDialog();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
};

}
