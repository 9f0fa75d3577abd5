// frmTabOrder, the "Tab order" window: puts the controls of the form being
// designed into the order the keyboard focus moves in, and writes that order
// into each control's designer property "TabIndex", which the class
// library's form loader follows at run time. The builder's menu command
// calls InitDialog, shows the window modally only when it answers true, and
// unloads it afterwards.
#pragma once

#include "DesignSurface.h"
#include "LibraryState.h"
#include "TabOrderList.h"

#include "Form.h"
#include "ImageList.h"
#include "ListControls.h"
#include "Toolbar.h"

#include <oaidl.h>

namespace cbuilder::codegen {

class frmTabOrder : public velkast::forms::Form {
public:
    // documents: the IDE's document manager, asked for the current form.
    frmTabOrder(const LibraryState& library, IDispatch* documents);

    velkast::forms::Toolbar tbTools;
    velkast::forms::ListBox lstControls;

    // Takes the current form's design surface and fills the list in tab
    // order; false (nothing to show) when no form designer is current.
    bool InitDialog();
    void LoadCompleteList(velkast::codegen::TabOrderSort sort);

    // The toolbar's buttons, left to right.
    void MoveUp();
    void MoveDown();
    void Apply();
    void tbTools_ButtonClick(velkast::forms::ToolbarButton& button);
    void lstControls_MouseDown(int Button);
    void lstControls_DragDrop(velkast::forms::Control& Source, double Y);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

private:
    void AddButtonPictures();
    void AddButtons();
    void MoveEntry(long from, long to);
    void FocusDesignSurface();

    const LibraryState& library_;
    IDispatch* documents_;
    DesignSurface currentForm_;
    velkast::forms::ImageList buttonPictures_;
};

} // namespace cbuilder::codegen
