// The "Edit include symbol" dialog.
#include "frmResEditInclude.h"

#include "DialogHandler.h"
#include "ResourceNumber.h"
#include "UtilsPaths.h"

namespace cbuilder::resources {

using win::Ansi;
using win::Wide;

// Lets the user enter one symbol's ID and value. The constructor routes each edit of either field
// to EnableOK, which keeps OK pressable while both texts pass their tests. InitDialog has to run
// before the dialog is shown, as it fills the fields and clears the result of an earlier showing.
// The two buttons end the dialog through Confirm and Dismiss.
frmResEditInclude::frmResEditInclude()
    : ResEditDialog(L"frmResEditInclude", velkast::forms::FormDesign{L"Edit include symbol", 0, 0, 5175, 1530,
                                                                     velkast::forms::vbFixedDialog, false,
                                                                     velkast::forms::vbTwips, false})
{
    txtID.Sorted = true;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    txtID.Change = [this] { txtID_Change(); };
    txtID.Click = [this] { txtID_Click(); };
    txtID.GotFocus = [this] { SelectFieldText(txtID); };
    txtValue.Change = [this] { txtValue_Change(); };
    txtValue.GotFocus = [this] { SelectFieldText(txtValue); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmResEditInclude::Layout()
{
    return {{&lblID, L"lblID", L"&ID:", 120, 165, 840, 255},
            {&txtID, L"txtID", nullptr, 960, 120, 2640, 315},
            {&lblValue, L"lblValue", L"&Value:", 120, 585, 840, 255},
            {&txtValue, L"txtValue", L"", 960, 540, 2640, 315},
            {&cmdOK, L"cmdOK", L"OK", 3840, 120, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 3840, 600, 1155, 375}};
}

void frmResEditInclude::InitDialog(ResourceEditorWindow& parent, const std::string& sID, const std::string& sValue)
{
    PrepareOver(parent, txtID);
    txtID.SetText(sID.empty() ? L"ID_" : Wide(sID));
    txtValue.SetText(Wide(sValue));
    result = false;
    // Comes after the SetText calls, because a Change event they raise would run EnableOK and
    // could turn OK on. OK stays off until a field is edited.
    cmdOK.SetEnabled(false);
}

void frmResEditInclude::EnableOK()
{
    // Both tests must pass: ID_OPEN with the value abc leaves OK off.
    cmdOK.SetEnabled(IsLegalName(Ansi(txtID.Text()), false) && IsResourceNumber(Ansi(txtValue.Text())));
}

void frmResEditInclude::txtID_Change() { EnableOK(); }

void frmResEditInclude::txtID_Click()
{
    // Has to precede EnableOK, which reads the field's text: Windows reports a combo box selection
    // before the edit part shows it.
    ShowPickedItem(txtID);
    EnableOK();
}

void frmResEditInclude::txtValue_Change() { EnableOK(); }
void frmResEditInclude::cmdOK_Click() { Confirm(); }
void frmResEditInclude::cmdCancel_Click() { Dismiss(); }

} // namespace cbuilder::resources
