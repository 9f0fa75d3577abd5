// frmActiveConfig, "Set active configuration": the user picks the
// configuration that build, run and debug use; OK stores it as the project's
// default configuration.
#pragma once

#include "CCompiler.h"
#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"

#include <memory>

namespace cbuilder::win {

class frmActiveConfig : public velkast::forms::Form {
public:
    explicit frmActiveConfig(LibraryState& library);

    velkast::forms::Label lblConfig;
    velkast::forms::ListBox lstConfig;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // Loads the dialog and lists the configurations (offering to make the
    // default ones when there are none), the default one selected.
    void InitDialog();

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void lstConfig_DblClick();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    // Fills the list from the back-end; false when it has no configuration.
    bool FillList();

    LibraryState& library_;
    std::unique_ptr<CCompiler> compiler_;
};

} // namespace cbuilder::win
