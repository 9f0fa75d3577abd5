// frmWizard, the project wizard: it makes a new project of the builder. Until
// the form code generator brings its pages it asks only to finish or cancel;
// Finish makes the empty project appDir + appName + ".vkp" in the project
// tree (language 0, add-in id 0) and saves it.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "TextControls.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

class frmWizard : public velkast::forms::Form {
public:
    // projectTree: the class-tree control that holds the open project.
    frmWizard(const LibraryState& library, IDispatch* projectTree);

    velkast::forms::Label lblProject;
    velkast::forms::CommandButton cmdFinish;
    velkast::forms::CommandButton cmdCancel;

    // 1 when the user cancelled, 0 after Finish.
    short result = 1;

    void InitDialog(const std::string& appName, const std::string& appDir);

    void cmdFinish_Click();
    void cmdCancel_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    const LibraryState& library_;
    IDispatch* projectTree_;
    std::string projectFile_;
};

} // namespace cbuilder::codegen
