// What the resource editor's small dialogs ask of the window that opens them:
// its form, which they centre over, and the script's symbols, which they
// offer in their ID lists.
#pragma once

#include "Form.h"
#include "ListControls.h"

namespace cbuilder::resources {

class ResourceEditorWindow {
public:
    virtual ~ResourceEditorWindow() = default;

    virtual velkast::forms::Form& EditorForm() = 0;
    // Empties the combo box and adds every symbol ID of the symbol list, in
    // list order.
    virtual void FillSymbolicValues(velkast::forms::ComboBox& c) = 0;
};

} // namespace cbuilder::resources
