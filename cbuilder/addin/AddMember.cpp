// Events 66 and 67 with the class-insertion dialogs.
#include "AddMember.h"

#include "AddinLibrary.h"
#include "frmAddFunction.h"
#include "frmAddVariable.h"

#include "CodeScanProject.h"
#include "DialogHandler.h"
#include "MemberInsertion.h"

namespace cbuilder::addin {

namespace {

// Shows a member dialog modally under the caption; the caller reads its
// answers, then it goes.
template <class Dialog>
void Ask(Dialog& dialog, const std::string& caption)
{
    dialog.InitDialog();
    dialog.SetCaption(win::Wide(caption));
    dialog.Show(true);
}

} // namespace

bool AddFunction(IDispatch* cls)
{
    // The wrapper is made even for a null cls, but the ternary below then passes nullptr, so the
    // worker can tell "no class selected" from a class.
    win::CodeScanClass selected{win::DispatchDriver(cls)};
    return cbuilder::AddFunction(Library().state, cls ? &selected : nullptr, [](const std::string& caption) {
        // The dialog exists only once the worker calls back with a caption, and its answers are
        // read before it goes out of scope.
        comexport::frmAddFunction dialog(Library().state);
        Ask(dialog, caption);
        return FunctionDialogAnswer{dialog.result, dialog.FnType, dialog.FnDeclaration, dialog.FnScope};
    });
}

bool AddVariable(IDispatch* cls)
{
    win::CodeScanClass selected{win::DispatchDriver(cls)};
    return cbuilder::AddVariable(Library().state, cls ? &selected : nullptr, [](const std::string& caption) {
        comexport::frmAddVariable dialog(Library().state);
        Ask(dialog, caption);
        // The braces fill the answer by position, so the order must stay result, type,
        // declaration, scope.
        return VariableDialogAnswer{dialog.result, dialog.VariableType, dialog.VariableDeclaration,
                                    dialog.VariableScope};
    });
}

} // namespace cbuilder::addin
