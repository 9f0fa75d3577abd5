// frmBatchBuild, "Batch build": the user ticks the configurations to build
// one after another; after OK, ResultOK and SelectedConfigs tell the batch
// build which.
#pragma once

#include "CCompiler.h"
#include "LibraryState.h"

#include "Buttons.h"
#include "CheckListBox.h"
#include "Form.h"

#include <memory>
#include <string>
#include <vector>

namespace cbuilder::win {

class frmBatchBuild : public velkast::forms::Form {
public:
    explicit frmBatchBuild(LibraryState& library);

    velkast::forms::CheckListBox lstConfig;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;

    // True only after OK with at least one ticked configuration.
    bool ResultOK = false;
    // The ticked names at OK in list order, numbered from 1; "" for any
    // other index.
    std::string SelectedConfigs(long index) const;

    // Loads the dialog and lists every configuration of the project, ticked;
    // makes the default configurations first when the project has no
    // settings file.
    void InitDialog();

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    LibraryState& library_;
    std::unique_ptr<CCompiler> compiler_;
    std::vector<std::string> chosen_;
};

} // namespace cbuilder::win
