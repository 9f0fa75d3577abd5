// Inserting a member the user describes into a class.
#include "AddMember.h"

#include "AddinLibrary.h"
#include "frmAddFunction.h"
#include "frmAddVariable.h"

#include "CodeScanProject.h"
#include "MemberInsertion.h"

namespace cbuilder::addin {

namespace {

// Shows the dialog captioned with the class's name; when the user confirmed
// it, the insertion's answer, else false.
template <class Dialog, class Insertion>
bool AddMember(IDispatch* cls, const std::string& captionStart, Insertion insert)
{
    win::DispatchDriver selected(cls);
    Dialog dialog;
    dialog.InitDialog();
    dialog.Caption = captionStart + win::AnsiOf(win::GetMember(selected, L"Name"));
    dialog.Show();
    if (!dialog.result)
        return false;
    win::CodeScanClass target(selected);
    return insert(dialog, target);
}

} // namespace

bool AddFunction(IDispatch* cls)
{
    return AddMember<comexport::frmAddFunction>(
        cls, "Add function to class ", [](comexport::frmAddFunction& dialog, ClassObject& target) {
            return InsertMemberFunction(Library().state, &target, dialog.FnType, dialog.FnDeclaration,
                                        dialog.FnScope);
        });
}

bool AddVariable(IDispatch* cls)
{
    return AddMember<comexport::frmAddVariable>(
        cls, "Add Variable to class ", [](comexport::frmAddVariable& dialog, ClassObject& target) {
            return InsertMemberVariable(Library().state, &target, dialog.VariableScope, dialog.VariableType,
                                        dialog.VariableDeclaration);
        });
}

} // namespace cbuilder::addin
