// frmChangeFileName, "Change file name": changes one file name an insertion
// dialog proposes. The caller hands over the label that shows the name; OK
// writes the edited name back into it and marks it as chosen by the
// programmer (its Tag becomes "1"). The caller reads nothing else.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "GdiObject.h"
#include "TextControls.h"

namespace cbuilder::codegen {

// The etched separator line across a dialog.
class EtchedLine : public velkast::forms::Label {
protected:
    DWORD WindowStyle() const override { return SS_ETCHEDHORZ; }
};

class frmChangeFileName : public velkast::forms::Form {
public:
    explicit frmChangeFileName(const LibraryState& library);

    velkast::forms::TextBox txtFileName;
    velkast::forms::CommandButton cmdSelect;
    EtchedLine linSeparator;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // True once a name was confirmed with OK.
    bool result = false;

    // Keeps the target, copies its text into the field and centres the dialog.
    void InitDialog(velkast::forms::Label& target);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSelect_Click();
    void cmdHelp_Click();
    void txtFileName_GotFocus();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    const LibraryState& library_;
    velkast::forms::Label* target_ = nullptr;
    velkast::win32::UniqueGdiObject<HFONT> font_;
};

} // namespace cbuilder::codegen
