// Inserting a member the user describes into a class.
#include "AddMember.h"

#include "AddinLibrary.h"
#include "frmAddFunction.h"
#include "frmAddVariable.h"

#include "CodeScanProject.h"
#include "MemberInsertion.h"

namespace cbuilder::addin {

namespace {

std::string ClassName(win::DispatchDriver& cls)
{
    return win::AnsiOf(win::GetMember(cls, L"Name"));
}

} // namespace

bool AddFunction(IDispatch* cls)
{
    win::DispatchDriver selected(cls);
    comexport::frmAddFunction dialog;
    dialog.InitDialog();
    dialog.Caption = "Add function to class " + ClassName(selected);
    dialog.Show();
    if (!dialog.result)
        return false;
    win::CodeScanClass target(selected);
    return InsertMemberFunction(Library().state, &target, dialog.FnType, dialog.FnDeclaration, dialog.FnScope);
}

bool AddVariable(IDispatch* cls)
{
    win::DispatchDriver selected(cls);
    comexport::frmAddVariable dialog;
    dialog.InitDialog();
    dialog.Caption = "Add Variable to class " + ClassName(selected);
    dialog.Show();
    if (!dialog.result)
        return false;
    win::CodeScanClass target(selected);
    return InsertMemberVariable(Library().state, &target, dialog.VariableScope, dialog.VariableType,
                                dialog.VariableDeclaration);
}

} // namespace cbuilder::addin
