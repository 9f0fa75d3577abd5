// The GUID dialog of the class properties.
#include "frmInsertGUID.h"

#include "GuidAnswer.h"
#include "HelpContexts.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"

#include "BoldFont.h"
#include "FormPlacement.h"

namespace cbuilder::comexport {

// Edits one GUID taken from a text box of another dialog and hands it back on OK. The constructor
// connects the buttons to their handlers, and InitDialog then loads the form, remembers the box
// and copies its text into cmbGUID. Until OK is pressed the edit lives in cmbGUID alone, so Cancel
// has nothing to undo. OK checks the text, writes it into the box and unloads the form.
frmInsertGUID::frmInsertGUID(const LibraryState& library)
    : Form(L"frmInsertGUID", velkast::forms::FormDesign{L"Change GUID", 0, 0, 6270, 2550, velkast::forms::vbFixedDialog,
                                                        false, velkast::forms::vbTwips, false}),
      library_(library)
{
    HelpContextID = ClassWizHelpContext;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdNewGUID.Click = [this] { cmdNewGUID_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmInsertGUID::Layout()
{
    // Left, top, width and height are in twips. The combo box's 1200 includes its drop-down list,
    // which is why it reaches below the top of the buttons at 1620.
    return {{&imgWarning, L"imgWarning", L"", 120, 120, 480, 480},
            {&lblWarning, L"lblWarning",
             L"You are about to change a GUID of the application!. Please take care (e.g. if you don't know what "
             L"you are doing, don't do it!)",
             720, 120, 5355, 615},
            {&lblGUID, L"lblGUID", L"&GUID:", 120, 900, 5955, 255},
            {&cmbGUID, L"cmbGUID", L"", 120, 1140, 5955, 1200},
            {&cmdNewGUID, L"cmdNewGUID", L"&New GUID", 120, 1620, 1335, 375},
            {&cmdOK, L"cmdOK", L"OK", 2340, 1620, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 3630, 1620, 1155, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 4920, 1620, 1155, 375}};
}

void frmInsertGUID::Form_Load()
{
    // The label does not own its font, so the handle is kept in a member that lives as long as the
    // form.
    boldFont_ = velkast::forms::ShowInBold(lblWarning);
}

void frmInsertGUID::InitDialog(velkast::forms::TextBox& box)
{
    Load();
    // The box is held by address and written to in cmdOK_Click, so it has to outlive the dialog.
    box_ = &box;
    cmbGUID.SetText(box.Text());
    velkast::forms::CentreOnScreen(*this);
}

void frmInsertGUID::cmdNewGUID_Click()
{
    cmbGUID.SetText(win::Wide(library_.file->CreateNewIID()));
}

// Only a GUID in C initializer form is taken: the text goes into the
// generated sources as it stands.
void frmInsertGUID::cmdOK_Click()
{
    // A refused text leaves the dialog open with the entry unchanged, ready to be corrected.
    if (!IsAcceptedGuidAnswer(win::Ansi(cmbGUID.Text()))) {
        library_.ShowMessage("Not a valid GUID!", MessageIcon::critical);
        return;
    }
    if (box_)
        box_->SetText(cmbGUID.Text());
    Unload();
}

void frmInsertGUID::cmdCancel_Click()
{
    Unload();
}

void frmInsertGUID::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
