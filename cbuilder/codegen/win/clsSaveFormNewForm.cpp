// clsSaveForm: a new form from the gallery.
#include "clsSaveForm.h"

#include "frmAddForm.h"

#include "DialogHandler.h"
#include "NewFormFiles.h"

#include "Application.h"
#include "Hourglass.h"

namespace cbuilder::codegen {

void clsSaveForm::InsertNewForm()
{
    frmAddForm dialog(library_);
    dialog.InitDialog();
    // The modal call ends when the dialog hides itself. Its fields stay readable until Unload, so
    // ResultOK and Choice() are read before that.
    dialog.Show(true);
    if (dialog.ResultOK) {
        // Scoped to this branch, so the wait cursor covers only the writing of the files.
        velkast::forms::Hourglass wait;
        const YesNoQuestion askUser = [](const std::string& question) {
            return velkast::forms::MsgBox(win::Wide(question), velkast::forms::vbQuestion | velkast::forms::vbYesNo,
                                          win::Wide(LibraryState::Title)) == velkast::forms::vbYes;
        };
        WriteNewForm(library_, dialog.Choice(), askUser);
    }
    dialog.Unload();
}

} // namespace cbuilder::codegen
