// frmInsertGUID, "Change GUID": edits one GUID of the class properties
// dialog, in the C initializer form the generated sources carry; "&New GUID"
// proposes a new one. OK writes the text into the box it was opened on, the
// change reaching the project only when the class properties are saved.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "GdiObject.h"
#include "ListControls.h"
#include "TextControls.h"

namespace cbuilder::comexport {

// The system's warning picture.
class WarningPicture : public velkast::forms::Label {
protected:
    DWORD WindowStyle() const override { return SS_ICON; }
    void AfterCreate() override
    {
        Send(STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_WARNING)));
    }
};

class frmInsertGUID : public velkast::forms::Form {
public:
    explicit frmInsertGUID(const LibraryState& library);

    WarningPicture imgWarning;
    velkast::forms::Label lblWarning;
    velkast::forms::Label lblGUID;
    velkast::forms::ComboBox cmbGUID;
    velkast::forms::CommandButton cmdNewGUID;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // Keeps the box, copies its text into the GUID field and centres the
    // dialog; the caller shows it modally and unloads it.
    void InitDialog(velkast::forms::TextBox& box);

    void cmdNewGUID_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;

private:
    const LibraryState& library_;
    velkast::forms::TextBox* box_ = nullptr;
    velkast::win32::UniqueGdiObject<HFONT> boldFont_;
};

} // namespace cbuilder::comexport
