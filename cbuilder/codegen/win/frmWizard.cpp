// The project wizard.
#include "frmWizard.h"

#include "LateBound.h"

#include "Bstr.h"
#include "FormPlacement.h"

namespace cbuilder::codegen {

using win::AnsiArgument;
using win::CallMember;
using win::DispatchDriver;
using win::Variant;

frmWizard::frmWizard(const LibraryState& library, IDispatch* projectTree)
    : Form(L"frmWizard", velkast::forms::FormDesign{L"New C++ project", 0, 0, 5400, 1800,
                                                    velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips,
                                                    false}),
      library_(library),
      projectTree_(projectTree)
{
    cmdFinish.Default = true;
    cmdCancel.Cancel = true;
    cmdFinish.Click = [this] { cmdFinish_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmWizard::Layout()
{
    return {{&lblProject, L"lblProject", L"", 120, 120, 5040, 735},
            {&cmdFinish, L"cmdFinish", L"&Finish", 2760, 960, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4005, 960, 1155, 375}};
}

void frmWizard::InitDialog(const std::string& appName, const std::string& appDir)
{
    Load();
    velkast::forms::CentreOnScreen(*this);
    result = 1;
    projectFile_ = appDir + appName + ".vkp";
    lblProject.SetCaption(L"The project " + velkast::com::WideFromAnsi(projectFile_) + L" will be created.");
}

void frmWizard::cmdFinish_Click()
{
    try {
        DispatchDriver tree(projectTree_);
        CallMember(tree, L"NewProject", {AnsiArgument(projectFile_), Variant(0L), Variant(0L)});
        CallMember(tree, L"Save");
        result = 0;
        Hide();
    } catch (...) {
        library_.messages->ReportUnexpectedError("frmWizard", "cmdFinish_Click", std::current_exception());
    }
}

void frmWizard::cmdCancel_Click()
{
    result = 1;
    Hide();
}

} // namespace cbuilder::codegen
