// The common behaviour of the resource editor's small dialogs.
#include "ResEditDialog.h"

#include "FormPlacement.h"

namespace cbuilder::resources {

// Runs the cycle of a modal dialog: PrepareOver loads and centres it and clears the result, then
// Confirm or Dismiss sets the result and hides the form without unloading it.
ResEditDialog::ResEditDialog(std::wstring name, velkast::forms::FormDesign design)
    : Form(std::move(name), std::move(design))
{
}

void ResEditDialog::PrepareOver(const velkast::forms::Form& owner)
{
    Load();
    velkast::forms::CentreOver(*this, owner);
    result = false;
}

void ResEditDialog::PrepareOver(ResourceEditorWindow& parent, velkast::forms::ComboBox& idList)
{
    PrepareOver(parent.EditorForm());
    parent.FillSymbolicValues(idList);
}

void ResEditDialog::Confirm()
{
    result = true;
    Hide();
}

void ResEditDialog::Dismiss()
{
    result = false;
    Hide();
}

void ResEditDialog::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    // Setting Cancel stops the unload, so the close box leaves the form loaded and hidden; other
    // unload modes go through unchanged.
    Cancel = 1;
    Dismiss();
}

void ShowPickedItem(velkast::forms::ComboBox& list)
{
    if (const long picked = list.ListIndex(); picked >= 0)
        list.SetText(list.List(picked));
}

} // namespace cbuilder::resources
