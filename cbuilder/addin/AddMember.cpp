// Events 66 and 67 with the class-insertion dialogs.
#include "AddMember.h"

#include "AddinLibrary.h"
#include "frmAddFunction.h"
#include "frmAddVariable.h"

#include "CodeScanProject.h"
#include "MemberInsertion.h"

namespace cbuilder::addin {

namespace {

// Shows a class-insertion dialog under the caption and unloads it.
template <class Dialog>
Dialog Asked(const std::string& caption)
{
    Dialog dialog;
    dialog.InitDialog();
    dialog.Caption = caption;
    dialog.Show();
    return dialog;
}

} // namespace

bool AddFunction(IDispatch* cls)
{
    win::CodeScanClass selected{win::DispatchDriver(cls)};
    return cbuilder::AddFunction(Library().state, cls ? &selected : nullptr, [](const std::string& caption) {
        const comexport::frmAddFunction dialog = Asked<comexport::frmAddFunction>(caption);
        return FunctionDialogAnswer{dialog.result, dialog.FnType, dialog.FnDeclaration, dialog.FnScope};
    });
}

bool AddVariable(IDispatch* cls)
{
    win::CodeScanClass selected{win::DispatchDriver(cls)};
    return cbuilder::AddVariable(Library().state, cls ? &selected : nullptr, [](const std::string& caption) {
        const comexport::frmAddVariable dialog = Asked<comexport::frmAddVariable>(caption);
        return VariableDialogAnswer{dialog.result, dialog.VariableType, dialog.VariableDeclaration,
                                    dialog.VariableScope};
    });
}

} // namespace cbuilder::addin
