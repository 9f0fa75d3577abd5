// frmResEditInclude, "Edit include symbol": one symbol of the script's
// header, its ID and its numeric value. The caller reads txtID and txtValue.
#pragma once

#include "ResEditDialog.h"

#include "Buttons.h"

namespace cbuilder::resources {

class frmResEditInclude : public ResEditDialog {
public:
    frmResEditInclude();

    velkast::forms::Label lblID;
    velkast::forms::ComboBox txtID;
    velkast::forms::Label lblValue;
    velkast::forms::TextBox txtValue;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;

    // Prepares the dialog for the symbol (a new one proposes "ID_").
    void InitDialog(ResourceEditorWindow& parent, const std::string& sID, const std::string& sValue);

    void txtID_Change();
    void txtID_Click();
    void txtValue_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    // OK needs a legal name and a numeric value.
    void EnableOK();
};

} // namespace cbuilder::resources
