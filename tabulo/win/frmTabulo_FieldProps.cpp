/*
 * Lets the user edit one member's name and type and hands the result back through copies.
 * InitDialog must run before the dialog is shown, as it loads the form and fills the controls. OK
 * stores the entries only after MemberEntryProblem finds nothing wrong; Cancel just unloads, so
 * accepted_ stays false and the caller changes nothing.
 */
#include "frmTabulo_FieldProps.h"

#include "frmTabulo.h"

#include "FormPlacement.h"

namespace tabulo {

namespace forms = velkast::forms;

frmTabulo_FieldProps::frmTabulo_FieldProps()
    : Form(L"frmTabulo_FieldProps", {L"Field properties", 0, 0, 4680, 2520, forms::vbFixedDialog, false, forms::vbTwips, false})
{
    // Default and Cancel tie the Enter and Esc keys to these buttons.
    cmdOK.Default = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Cancel = true;
    cmdCancel.Click = [this] { Unload(); };
    cboType.Style = forms::vbComboDropdownList;
    txtName.GotFocus = [this] { txtName.SetSelection(0, static_cast<long>(txtName.Text().size())); };
}

std::vector<forms::ControlLayout> frmTabulo_FieldProps::Layout()
{
    return {
        {&lblName, L"lblName", L"Member &name:", 120, 180, 1680, 255},
        {&txtName, L"txtName", L"", 1860, 135, 2640, 315},
        {&lblType, L"lblType", L"Member data &type:", 120, 720, 1680, 255},
        {&cboType, L"cboType", L"", 1860, 675, 2640, 2400},
        {&lblDaoName, L"lblDaoName", L"", 1860, 1080, 2640, 255},
        {&cmdOK, L"cmdOK", L"OK", 2040, 1560, 1155, 375},
        {&cmdCancel, L"cmdCancel", L"Cancel", 3345, 1560, 1155, 375},
    };
}

void frmTabulo_FieldProps::InitDialog(const std::wstring& memberName, const std::wstring& memberType, int,
                                      bool makesForm, bool notSimpleForm, const std::vector<DataTypeRow>& dataTypeRows)
{
    // The form is loaded first, so that the controls exist when they are filled.
    Load();
    const MemberTypeOffer offer = OfferedMemberTypes(dataTypeRows, makesForm, makesForm && notSimpleForm);
    for (const std::wstring& type : offer.types)
        cboType.AddItem(type);
    lblDaoName.SetCaption(offer.daoNameLabel);
    forms::CentreOnScreen(*this);
    txtName.SetText(memberName);
    // A current type that is not among those offered leaves the list without a selection, and
    // cmdOK_Click then passes an empty type to the check.
    for (long i = 0; i < cboType.ListCount(); ++i) {
        if (cboType.List(i) == memberType)
            cboType.SetListIndex(i);
    }
}

void frmTabulo_FieldProps::cmdOK_Click()
{
    const std::wstring type = cboType.ListIndex() >= 0 ? cboType.List(cboType.ListIndex()) : L"";
    if (const std::optional<std::wstring> problem = MemberEntryProblem(txtName.Text(), type)) {
        WizardBox(*problem);
        return;
    }
    // Copied before Unload, so the caller reads the answers without touching the controls.
    name_ = txtName.Text();
    type_ = type;
    accepted_ = true;
    Unload();
}

} // namespace tabulo
