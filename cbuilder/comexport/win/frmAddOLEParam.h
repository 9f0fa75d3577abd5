// frmAddOLEParam, "Add OLE Parameter": one parameter of a new exported
// member, its name and one of the type table's types (all but "void").
// InitDialog shows it modally; result, ParamName and ParamType are read
// afterwards.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"

#include <string>

namespace cbuilder::comexport {

class clsOLEParams;

class frmAddOLEParam : public velkast::forms::Form {
public:
    frmAddOLEParam(const LibraryState& library, const clsOLEParams& types);

    velkast::forms::Label lblName;
    velkast::forms::TextBox txtParamName;
    velkast::forms::Label lblType;
    velkast::forms::ListBox lstParamType;
    velkast::forms::Label lblTip;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    bool result = false;
    std::string ParamName;
    std::string ParamType;

    // Fills the types, centres the dialog and shows it modally.
    void InitDialog();

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    const LibraryState& library_;
    const clsOLEParams& types_;
};

} // namespace cbuilder::comexport
