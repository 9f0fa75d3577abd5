// The output window: a tool window with a read-only list, the Build pane,
// shown and hidden through its support object. Its panes, docking and
// message navigation come with the workspace.
#pragma once

#include "clsForm.h"

#include "Form.h"
#include "ListControls.h"

#include <string>

namespace velkast::shell {

class frmOutput : public forms::Form {
public:
    frmOutput() : Form(L"frmOutput", forms::FormDesign{L"Output", 0, 0, 6000, 2000, forms::vbSizableToolWindow}) {}

    forms::ListBox lstOutput;
    clsForm BaseClass;

    // The loaded output window, if any.
    static frmOutput* Instance();

    void ShowForm() { BaseClass.ShowWindow(true); }
    void HideForm() { BaseClass.ShowWindow(false); }
    // Empties the Build pane.
    void Clear() { lstOutput.Clear(); }
    // Shows the Build pane (the window's only pane so far).
    void SelectBuildPane() {}
    // Appends one line to the Build pane and scrolls to it.
    void Output(const std::wstring& line);

protected:
    void Form_Load() override;
    std::vector<forms::ControlLayout> Layout() override { return {{&lstOutput, L"lstOutput", L"", 0, 0, 6000, 1600}}; }
    void Form_Resize() override { lstOutput.Move(0, 0, ScaleWidth(), ScaleHeight()); }
};

}
