// The add-function dialog.
#include "frmAddFunction.h"

#include "AddMemberRules.h"
#include "DialogHandler.h"

namespace cbuilder::comexport {

// Lets the user enter a member function, with three modifier boxes that rewrite the type text. The
// boxes share one click handler, told apart by their index in modifiers_, and busy_ keeps it from
// reacting to the changes it makes itself. OK applies the ticked modifier again, has
// CompleteFunction work out the answers and closes the dialog only if the name is legal.
frmAddFunction::frmAddFunction(const LibraryState& library)
    : AddMemberDialog(library, L"frmAddFunction", L"Add function", L"Function &Type:", L"Function &Declaration:")
{
    for (std::size_t index = 0; index < modifiers_.size(); ++index)
        modifiers_[index]->Click = [this, index] { chkModifier_Click(index); };
}

std::vector<velkast::forms::ControlLayout> frmAddFunction::Layout()
{
    std::vector<velkast::forms::ControlLayout> layout = AddMemberDialog::Layout();
    layout.push_back({&chkStatic, L"chkStatic", L"&Static", 2520, 1530, 2055, 255});
    layout.push_back({&chkVirtual, L"chkVirtual", L"&Virtual", 2520, 1830, 2055, 255});
    layout.push_back({&chkCOMMethod, L"chkCOMMethod", L"C&OM method", 2520, 2130, 2055, 255});
    return layout;
}

bool frmAddFunction::OKEnabled() const
{
    return FunctionOKEnabled(win::Ansi(txtDeclaration.Text()));
}

// Ticking or unticking a box puts its word first; the other boxes are
// unticked, and a COM method is public.
void frmAddFunction::chkModifier_Click(std::size_t index)
{
    // Unticking another box below can raise its Click, which would put that box's word into the
    // type as well.
    if (busy_)
        return;
    if (index == 2)
        optPublic.SetValue(true);
    busy_ = true;
    for (std::size_t other = 0; other < modifiers_.size(); ++other) {
        if (other != index && modifiers_[other]->Value() == velkast::forms::vbChecked)
            modifiers_[other]->SetValue(velkast::forms::vbUnchecked);
    }
    // Cleared before the text is set, so the next real click is handled.
    busy_ = false;
    txtType.SetText(win::Wide(WithModifier(win::Ansi(txtType.Text()), index)));
}

void frmAddFunction::cmdOK_Click()
{
    for (std::size_t index = 0; index < modifiers_.size(); ++index) {
        if (modifiers_[index]->Value() == velkast::forms::vbChecked) {
            // The type may have been edited by hand since the box was ticked, so its word is put
            // in again. At most one box is ticked, hence the break.
            chkModifier_Click(index);
            break;
        }
    }
    const AddedFunction added = CompleteFunction(win::Ansi(txtType.Text()), win::Ansi(txtDeclaration.Text()));
    FnType = added.FnType;
    FnDeclaration = added.FnDeclaration;
    // A refused name leaves the dialog open; FnType and FnDeclaration are already overwritten by
    // then, but FnScope is not.
    if (!added.legalName) {
        Refuse("Invalid name for the function!");
        return;
    }
    FnScope = ChosenScope();
    Accept();
}

} // namespace cbuilder::comexport
