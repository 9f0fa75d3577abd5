// The frame of the resource editor's small modal dialogs: the caller
// prepares one with its InitDialog, shows it modally and reads `result`; OK
// and Cancel set `result` and only hide the dialog, and its close box counts
// as Cancel. Their text fields select their text when they get the focus.
#pragma once

#include "ResourceEditorWindow.h"

#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"

#include <string>

namespace cbuilder::resources {

class ResEditDialog : public velkast::forms::Form {
public:
    // True when the user confirmed with OK.
    bool result = false;

protected:
    ResEditDialog(std::wstring name, velkast::forms::FormDesign design);

    // Loads the dialog centred over the form and clears `result`.
    void PrepareOver(const velkast::forms::Form& owner);
    // Loads the dialog centred over the editor window, with the script's
    // symbols in the ID list.
    void PrepareOver(ResourceEditorWindow& parent, velkast::forms::ComboBox& idList);
    void Confirm();
    void Dismiss();
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // A field that gets the focus selects its text from the start, 1024
    // characters long (all of a shorter text).
    static void SelectFieldText(velkast::forms::ComboBox& field) { field.SetSelection(0, 1024); }
    static void SelectFieldText(velkast::forms::TextBox& field) { field.SetSelection(0, 1024); }
};

// Puts the item picked from the list into the combo box's field: the combo
// box tells of the pick before its field shows the item.
void ShowPickedItem(velkast::forms::ComboBox& list);

} // namespace cbuilder::resources
