// The output window: a tool window with a read-only text list. Its docking
// and the add-in's messages come later.
#pragma once

#include "clsDocuments.h"
#include "clsForm.h"

#include "Form.h"
#include "ListControls.h"

namespace velkast::shell {

class frmOutput : public forms::Form {
public:
    frmOutput() : Form(L"frmOutput", forms::FormDesign{L"Output", 0, 0, 6000, 2000, forms::vbSizableToolWindow}) {}

    forms::ListBox lstOutput;
    clsForm BaseClass;

protected:
    void Form_Load() override { BaseClass.Init(*this, Documents().GetSettings(L"OUTPUT_WINDOW_DOCKABLE") != L"0"); }
    std::vector<forms::ControlLayout> Layout() override { return {{&lstOutput, L"lstOutput", L"", 0, 0, 6000, 1600}}; }
    void Form_Resize() override { lstOutput.Move(0, 0, ScaleWidth(), ScaleHeight()); }
};

}
