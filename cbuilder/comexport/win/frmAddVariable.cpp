// The add-variable dialog.
#include "frmAddVariable.h"

#include "AddMemberRules.h"
#include "DialogHandler.h"
#include "UtilsText.h"

namespace cbuilder::comexport {

// Asks for a member variable's type and declaration through the shared add-member dialog. OK trims
// both texts, refuses an illegal declaration, and otherwise takes the scope and accepts.
frmAddVariable::frmAddVariable(const LibraryState& library)
    : AddMemberDialog(library, L"frmAddVariable", L"Add variable", L"Variable &Type:", L"Variable &Declaration:")
{
}

bool frmAddVariable::OKEnabled() const
{
    return VariableOKEnabled(win::Ansi(txtType.Text()), win::Ansi(txtDeclaration.Text()));
}

void frmAddVariable::cmdOK_Click()
{
    VariableType = TrimBlanks(win::Ansi(txtType.Text()));
    VariableDeclaration = TrimBlanks(win::Ansi(txtDeclaration.Text()));
    // The type and declaration fields are already overwritten when this refuses, so they count
    // only after Accept.
    if (!IsLegalVariableDeclaration(VariableDeclaration)) {
        Refuse("Invalid name for the variable!");
        return;
    }
    VariableScope = ChosenScope();
    Accept();
}

} // namespace cbuilder::comexport
