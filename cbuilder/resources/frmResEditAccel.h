// frmResEditAccel, "Edit accelerator": one entry of an accelerator table,
// its command ID, its key (typed in through "Press accelerator key"), its
// type and its modifiers. OK writes the entry, adding it for a new one.
#pragma once

#include "BorderedLabel.h"
#include "ResEditDialog.h"
#include "clsResAccel.h"

#include "LibraryState.h"

#include "Buttons.h"

#include <array>
#include <cstdint>

namespace cbuilder::resources {

class frmResEditAccel : public ResEditDialog {
public:
    explicit frmResEditAccel(LibraryState& library);

    velkast::forms::Label lblID;
    velkast::forms::ComboBox txtAccelID;
    velkast::forms::Label lblKey;
    BorderedLabel txtKey;  // the key display
    velkast::forms::CommandButton cmdTypeIn;
    velkast::forms::Frame fraType;
    std::array<velkast::forms::OptionButton, 2> rbType;  // 0 "&Virtual", 1 "&ASCII"
    velkast::forms::Frame fraModif;
    std::array<velkast::forms::CheckBox, 3> cbModif;     // 0 "&Control", 1 "&Shift", 2 "A&LT"
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;

    // The index of the entry OK wrote.
    std::int16_t accIndex = 0;

    // Prepares the dialog for entry Index of the table, or for a new entry
    // when Index is below 1.
    void InitDialog(ResourceEditorWindow& parent, clsResAccel& accel, std::int32_t Index);

    void txtAccelID_Change();
    void txtAccelID_Click();
    void cmdTypeIn_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    // OK needs a legal ID and a key.
    void EnableOK();
    void ShowEntry(const clsResAccel& accel, std::int32_t index);

    LibraryState& library_;
    clsResAccel* accel_ = nullptr;
    std::int32_t index_ = 0;
};

} // namespace cbuilder::resources
