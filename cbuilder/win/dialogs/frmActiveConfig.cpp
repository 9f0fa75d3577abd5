// The "Set active configuration" dialog.
#include "frmActiveConfig.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"
#include "mdlBuild.h"

#include "FormPlacement.h"

namespace cbuilder::win {

namespace {

// Lets the user pick the project's default configuration. InitDialog comes first: it loads the
// form, fetches the compiler that FillList reads from, and selects the current default. FillList
// stores each configuration's number with its row, and OK hands that number back to the compiler.
// Closing only hides the form.
const char kModule[] = "frmActiveConfig";

} // namespace

frmActiveConfig::frmActiveConfig(LibraryState& library)
    : Form(L"frmActiveConfig", velkast::forms::FormDesign{L"Set active configuration", 0, 0, 4815, 2130,
                                                           velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips,
                                                           false}),
      library_(library)
{
    HelpContextID = 2120;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    lstConfig.DblClick = [this] { lstConfig_DblClick(); };
}

std::vector<velkast::forms::ControlLayout> frmActiveConfig::Layout()
{
    return {{&lblConfig, L"lblConfig", L"&Project configurations:", 120, 120, 3135, 255},
            {&lstConfig, L"lstConfig", nullptr, 120, 400, 3135, 1230},
            {&cmdOK, L"cmdOK", L"OK", 3480, 120, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 3480, 600, 1155, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 3480, 1080, 1155, 375}};
}

void frmActiveConfig::InitDialog()
{
    RunHandler(library_, kModule, "InitDialog", [this] {
        Load();
        velkast::forms::CentreOnScreen(*this);
        compiler_ = GetActiveCompiler(library_);
        // Runs again after the defaults are made, so that they get listed. Refusing, or a failed
        // creation, leaves the loop with an empty list.
        while (!FillList()) {
            if (!AskYesNo("There are no configurations specified for this project. "
                          "Do you want to make default configurations?"))
                break;
            if (!compiler_->CreateMakefile(false)) {
                library_.ShowMessage("Unable to create default configurations and default makefile!");
                break;
            }
        }
        if (lstConfig.ListCount() == 0)
            return;
        const std::wstring defaultName = Wide(compiler_->GetDefaultConfigName());
        // If no row bears the default name, nothing is selected here.
        for (long row = 0; row < lstConfig.ListCount(); ++row) {
            if (lstConfig.List(row) == defaultName) {
                lstConfig.SetListIndex(row);
                break;
            }
        }
    });
}

bool frmActiveConfig::FillList()
{
    lstConfig.Clear();
    // Numbers start at 1 and the first empty name ends the list. Stopping below INT16_MAX keeps
    // the increment from overflowing.
    for (std::int16_t number = 1; number < INT16_MAX; ++number) {
        const std::string name = compiler_->GetConfigName(number);
        if (name.empty())
            break;
        const long row = lstConfig.AddItem(Wide(name));
        // OK reads the number from here, so it need not be worked out from the row's position.
        lstConfig.SetItemData(row, number);
    }
    return lstConfig.ListCount() > 0;
}

void frmActiveConfig::cmdOK_Click()
{
    RunHandler(library_, kModule, "cmdOK_Click", [this] {
        const long row = lstConfig.ListIndex();
        // With no row selected, OK stores nothing and the dialog stays open.
        if (row < 0)
            return;
        GetActiveCompiler(library_)->SetDefaultConfig(static_cast<std::int16_t>(lstConfig.ItemData(row)));
        // Comes after the store: if that throws, RunHandler reports the error and the dialog
        // remains visible.
        Hide();
    });
}

void frmActiveConfig::cmdCancel_Click()
{
    Hide();
}

void frmActiveConfig::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

void frmActiveConfig::lstConfig_DblClick()
{
    // Takes the same path as OK, including its check for a selected row.
    cmdOK_Click();
}

} // namespace cbuilder::win
