// The parameter dialog of the COM member dialog.
#include "frmAddOLEParam.h"

#include "HelpContexts.h"
#include "DialogHandler.h"
#include "clsOLEParams.h"

#include "UtilsEditor.h"

#include "FormPlacement.h"

namespace cbuilder::comexport {

// Collects the name and type of one parameter in a modal dialog and hands them back through public
// fields. The constructor wires the buttons and keeps references to the library and the type
// table, so both must outlive the dialog. InitDialog fills the type list and shows the window; OK,
// Cancel and the close box each hide it, which lets the caller test result and then read ParamName
// and ParamType.
frmAddOLEParam::frmAddOLEParam(const LibraryState& library, const clsOLEParams& types)
    : Form(L"frmAddOLEParam", velkast::forms::FormDesign{L"Add OLE Parameter", 0, 0, 4485, 4440,
                                                         velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips,
                                                         false}),
      library_(library),
      types_(types)
{
    HelpContextID = ClassWizHelpContext;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmAddOLEParam::Layout()
{
    return {{&lblName, L"lblName", L"&Parameter name:", 120, 120, 2655, 255},
            {&txtParamName, L"txtParamName", L"", 120, 360, 2655, 300},
            {&lblType, L"lblType", L"Parameter &Type:", 120, 780, 2655, 255},
            {&lstParamType, L"lstParamType", L"", 120, 1020, 2655, 2010},
            {&lblTip, L"lblTip", L"Tip: If parameter name starts with 'out' prefix, and if parameter is pointer to "
                                 L"type, it will be marked as 'out' parameter in the type library",
             120, 3150, 4155, 735},
            {&cmdOK, L"cmdOK", L"OK", 2955, 360, 1320, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 2955, 840, 1320, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 2955, 1320, 1320, 375}};
}

void frmAddOLEParam::InitDialog()
{
    Load();
    velkast::forms::CentreOnScreen(*this);
    lstParamType.Clear();
    for (const std::string& type : types_.FillListWithValues(false))
        lstParamType.AddItem(win::Wide(type));
    lstParamType.SetListIndex(0);
    // Cleared before the window is shown, so that only an accepted OK can leave it true.
    result = false;
    Show(true);
}

void frmAddOLEParam::cmdOK_Click()
{
    // With no name or no selected type the dialog stays open and the answer fields keep their old
    // values.
    if (txtParamName.Text().empty() || lstParamType.ListIndex() < 0)
        return;
    ParamName = win::Ansi(txtParamName.Text());
    ParamType = win::Ansi(lstParamType.List(lstParamType.ListIndex()));
    result = true;
    Hide();
}

void frmAddOLEParam::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmAddOLEParam::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only the close box is treated as Cancel; an unload for another reason goes through.
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    // Stopping the unload keeps the form alive, so its fields can still be read after it is
    // hidden.
    Cancel = 1;
    cmdCancel_Click();
}

void frmAddOLEParam::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
