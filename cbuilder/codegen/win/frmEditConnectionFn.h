// frmEditConnectionFn, "Edit connection function": edits the function of
// the property wizard's selected connections. The caller shows it modally
// and reads result and szData afterwards.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "GdiObject.h"
#include "TextControls.h"

#include <string>

namespace cbuilder::codegen {

class frmEditConnectionFn : public velkast::forms::Form {
public:
    explicit frmEditConnectionFn(const LibraryState& library);

    velkast::forms::Label lblFunction;
    velkast::forms::TextBox txtFunction;
    velkast::forms::Label lblNote;
    velkast::forms::Label lblNoteText;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // True after OK.
    bool result = false;
    std::string szData;

    void InitDialog(velkast::forms::Form& frmParent, const std::string& szFn);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;

private:
    const LibraryState& library_;
    velkast::win32::UniqueGdiObject<HFONT> boldFont_;
};

} // namespace cbuilder::codegen
