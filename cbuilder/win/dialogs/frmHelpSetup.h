// frmHelpSetup, "Help File Properties": the category and file of one entry
// of the builder's help-file list. The options dialog shows it modally after
// InitDialog and reads Category and FileName when it returns; Cancel leaves
// them as they were given.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "TextControls.h"

#include <string>

namespace cbuilder::win {

class frmHelpSetup : public velkast::forms::Form {
public:
    explicit frmHelpSetup(const LibraryState& library);

    velkast::forms::Label lblCat;
    velkast::forms::TextBox txtCat;
    velkast::forms::Label lblFile;
    velkast::forms::TextBox txtFile;
    velkast::forms::CommandButton cmdSel;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;

    std::string Category;
    std::string FileName;

    void InitDialog(const std::string& sCat, const std::string& sFile);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSel_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    const LibraryState& library_;
};

} // namespace cbuilder::win
