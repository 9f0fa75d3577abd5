// The frame of the add-function and add-variable dialogs.
#include "AddMemberDialog.h"

#include "HelpContexts.h"

#include "DialogHandler.h"
#include "MemberInsertion.h"
#include "UtilsEditor.h"

#include "FormPlacement.h"

namespace cbuilder::comexport {

// Runs a modal form whose outcome is one flag, result, beside the texts and scope still held in
// its controls. The constructor wires the events; InitDialog must run before each showing, because
// it loads the form and wipes what the last use left. Every change in a box goes through UpdateOK
// to the derived class's OKEnabled. Accept sets result and hides, Cancel and the close box clear
// it and hide, and Refuse only shows a message, so the dialog stays open.
AddMemberDialog::AddMemberDialog(const LibraryState& library, const wchar_t* name, const wchar_t* caption,
                                 const wchar_t* typeLabel, const wchar_t* declarationLabel)
    : Form(name, velkast::forms::FormDesign{caption, 0, 0, 4800, 3690, velkast::forms::vbFixedDialog, false,
                                            velkast::forms::vbTwips, false}),
      library_(library),
      typeLabel_(typeLabel),
      declarationLabel_(declarationLabel)
{
    HelpContextID = AddMemberHelpContext;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    // cmdOK_Click is pure virtual here; the lambda looks it up at the click, when the derived
    // object is complete.
    cmdOK.Click = [this] { win::RunHandler(library_, "AddMemberDialog", "cmdOK_Click", [&] { cmdOK_Click(); }); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    txtType.Change = [this] { UpdateOK(); };
    txtDeclaration.Change = [this] { UpdateOK(); };
}

std::vector<velkast::forms::ControlLayout> AddMemberDialog::Layout()
{
    // The option buttons name fraScope as parent, so their 120, 270 counts from the frame's
    // corner, not the form's.
    return {{&lblType, L"lblType", typeLabel_, 120, 120, 4455, 255},
            {&txtType, L"txtType", L"", 120, 360, 4455, 300},
            {&lblDeclaration, L"lblDeclaration", declarationLabel_, 120, 780, 4455, 255},
            {&txtDeclaration, L"txtDeclaration", L"", 120, 1020, 4455, 300},
            {&fraScope, L"fraScope", L"Scope:", 120, 1440, 2175, 1215},
            {&optPublic, L"optPublic", L"&Public", 120, 270, 1935, 255, &fraScope},
            {&optProtected, L"optProtected", L"P&rotected", 120, 570, 1935, 255, &fraScope},
            {&optPrivate, L"optPrivate", L"Pr&ivate", 120, 870, 1935, 255, &fraScope},
            {&cmdOK, L"cmdOK", L"OK", 1140, 2820, 1095, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 2310, 2820, 1095, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 3480, 2820, 1095, 375}};
}

void AddMemberDialog::InitDialog()
{
    Load();
    result = false;
    ClearState();
    txtType.SetText(L"");
    txtDeclaration.SetText(L"");
    optPublic.SetValue(true);
    // Asked outright, after ClearState and the boxes, so OK matches the cleared state even if no
    // Change event came.
    UpdateOK();
    velkast::forms::CentreOnScreen(*this);
}

std::int16_t AddMemberDialog::ChosenScope() const
{
    if (optPublic.Value())
        return PUBLIC_SCOPE;
    // Private is also the answer when no button is set.
    return optProtected.Value() ? PROTECTED_SCOPE : PRIVATE_SCOPE;
}

void AddMemberDialog::UpdateOK()
{
    cmdOK.SetEnabled(OKEnabled());
}

void AddMemberDialog::Accept()
{
    result = true;
    Hide();
}

void AddMemberDialog::Refuse(const std::string& message)
{
    library_.ShowMessage(message, MessageIcon::critical);
}

void AddMemberDialog::cmdCancel_Click()
{
    result = false;
    Hide();
}

// The close box counts as Cancel and leaves the dialog loaded for its caller.
void AddMemberDialog::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Other unload modes go through, so the form can still really be unloaded.
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    Cancel = 1;
    cmdCancel_Click();
}

void AddMemberDialog::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
