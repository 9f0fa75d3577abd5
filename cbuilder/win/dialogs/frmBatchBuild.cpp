// The "Batch build" dialog.
#include "frmBatchBuild.h"

#include "ConfigurationNames.h"
#include "DialogHandler.h"
#include "mdlBuild.h"

#include "FormPlacement.h"

namespace cbuilder::win {

namespace {

// Passed to RunHandler with the procedure's name, so both handlers below name this module the same
// way.
const char kModule[] = "frmBatchBuild";

} // namespace

frmBatchBuild::frmBatchBuild(LibraryState& library)
    : Form(L"frmBatchBuild", velkast::forms::FormDesign{L"Batch build", 0, 0, 4680, 2925, velkast::forms::vbFixedDialog,
                                                         false, velkast::forms::vbTwips, false}),
      library_(library)
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmBatchBuild::Layout()
{
    return {{&lstConfig, L"lstConfig", nullptr, 120, 120, 3135, 2235},
            {&cmdOK, L"cmdOK", L"OK", 3360, 120, 1095, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 3360, 600, 1095, 375}};
}

std::string frmBatchBuild::SelectedConfigs(long index) const
{
    // Testing the range before the cast keeps zero or a negative index from turning into a huge
    // unsigned position. With two names chosen, 1 and 2 give them, while 0 and 3 give "".
    if (index < 1 || index > static_cast<long>(chosen_.size()))
        return "";
    return chosen_[static_cast<std::size_t>(index - 1)];
}

void frmBatchBuild::InitDialog()
{
    RunHandler(library_, kModule, "InitDialog", [this] {
        // Cleared before anything that can fail, because Cancel only hides the dialog: an earlier
        // OK would otherwise still show in ResultOK and chosen_.
        ResultOK = false;
        chosen_.clear();
        Load();
        velkast::forms::CentreOnScreen(*this);
        compiler_ = GetActiveCompiler(library_);
        // This has to come before the names are listed, so that configurations made here can
        // appear in the list.
        if (!library_.os->FileLength(library_.SettingsFileName()))
            compiler_->CreateMakefile(false);
        lstConfig.Clear();
        const std::optional<std::vector<std::string>> names = ListedConfigurationNames(library_, *compiler_);
        // The dialog stays loaded with an empty list; OK then finds no ticked row and leaves
        // ResultOK false.
        if (!names) {
            library_.ShowMessage("Can't find any configuration for this project and current compiler. "
                                 "Can not batch build!");
            return;
        }
        for (const std::string& name : *names)
            lstConfig.SetChecked(lstConfig.AddItem(Wide(name)), true);
    });
}

void frmBatchBuild::cmdOK_Click()
{
    RunHandler(library_, kModule, "cmdOK_Click", [this] {
        // A second OK on the same object would otherwise append to the names of the first.
        chosen_.clear();
        for (long row = 0; row < lstConfig.ListCount(); ++row) {
            if (lstConfig.Checked(row))
                chosen_.push_back(Ansi(lstConfig.List(row)));
        }
        // OK with nothing ticked counts as no choice. With rows 0 and 2 of three ticked, chosen_
        // holds two names and SelectedConfigs(2) gives that of row 2.
        ResultOK = !chosen_.empty();
        Hide();
    });
}

void frmBatchBuild::cmdCancel_Click()
{
    Hide();
}

} // namespace cbuilder::win
