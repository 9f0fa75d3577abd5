// frmClassProp, "Class properties": the COM identity of one exported class,
// its external name and instancing (tab "General") and its three GUIDs with
// the project's application GUID (tab "GUIDs"). Nothing reaches the project
// until Save, which writes the class's COM export tag and the application
// GUID and makes the class's source newer, so that the next build
// regenerates it. The caption is marked " *" while the fields differ from
// the class.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "PictureBox.h"
#include "TabStrip.h"
#include "TextControls.h"

#include <array>
#include <string>

namespace cbuilder::comexport {

class clsOLEClass;

class frmClassProp : public velkast::forms::Form {
public:
    explicit frmClassProp(LibraryState& library);

    velkast::forms::TabStrip tbsProperties;
    velkast::forms::PictureBox picGeneral;
    velkast::forms::Label lblCppNameTitle;
    velkast::forms::Label lblCppName;
    velkast::forms::Label lblExternName;
    velkast::forms::TextBox txtExternName;
    velkast::forms::Label lblInstancing;
    velkast::forms::ComboBox cmbInstancing;
    velkast::forms::PictureBox picGUIDs;
    velkast::forms::Label lblAppGUID;
    velkast::forms::TextBox txtAppGUID;
    velkast::forms::CommandButton cmdAppGUID;
    velkast::forms::Label lblCoClassGUID;
    velkast::forms::TextBox txtCoClassGUID;
    velkast::forms::CommandButton cmdCoClassGUID;
    velkast::forms::Label lblDispatchGUID;
    velkast::forms::TextBox txtDispatchGUID;
    velkast::forms::CommandButton cmdDispatchGUID;
    velkast::forms::Label lblSinkGUID;
    velkast::forms::TextBox txtSinkGUID;
    velkast::forms::CommandButton cmdSinkGUID;
    velkast::forms::CommandButton cmdSave;
    velkast::forms::CommandButton cmdClose;
    velkast::forms::CommandButton cmdHelp;

    // Keeps the class, loads its values (proposing an external name and
    // instancing for a class not exported yet) and centres the dialog; the
    // caller shows it modally and unloads it.
    void InitDialog(clsOLEClass& cls);

    // The "..." button of index 0 (application), 1 (coclass), 2 (dispatch)
    // or 3 (event sink) opens the GUID dialog on its box.
    void cmdGUID_Click(int index);
    void tbsProperties_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Caption and Save follow whether a field differs from the class.
    void ShowChangeState();
    bool Changed() const;

    LibraryState& library_;
    clsOLEClass* cls_ = nullptr;
    std::string loadedAppGUID_;
    std::array<velkast::forms::TextBox*, 4> guidBoxes_{&txtAppGUID, &txtCoClassGUID, &txtDispatchGUID, &txtSinkGUID};
};

} // namespace cbuilder::comexport
