// The New dialog's two pages.
#include "frmNewProject.h"
#include "FormPlacement.h"

#include "NewFileRules.h"

#include "Application.h"
#include "Bstr.h"
#include "Screen.h"
#include "Settings.h"

namespace velkast::shell {

namespace {

// Lets the user choose between a new project and a new file and enter its name and folder.
// InitDialog loads the form and fills the fields, ShowPage swaps the two sets of controls and
// keeps SelectionType in step, and OK or Cancel sets result and hides the form. The caller calls
// InitDialog first, then shows the dialog, and afterwards reads result, SelectionType and the
// fields. Both pages share one remembered folder.
const wchar_t* const kDirsSection = L"Dirs";
const wchar_t* const kLastCreatedProject = L"LastCreatedProject";

}

frmNewProject::frmNewProject()
    : Form(L"frmNewProject", forms::FormDesign{L"New...", 0, 0, 7200, 5400, forms::vbFixedDialog})
{
    lView.Icons = &lImages;
    // Enter then presses OK and Escape presses Cancel.
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    tsPages.Click = [this] { ShowPage(); };
}

std::vector<forms::ControlLayout> frmNewProject::Layout()
{
    // The two pages occupy the same places, for example both lists at 240, 540, so only one set
    // may be visible at a time; ShowPage sees to that.
    return {{&tsPages, L"tsPages", L"", 120, 120, 6960, 4500},
            {&lView, L"lView", L"", 240, 540, 6720, 2400},
            {&lblProjectName, L"lblProjectName", L"Project &name:", 240, 3060, 1500, 255},
            {&txtProjectName, L"txtProjectName", L"", 1800, 3030, 5160, 315},
            {&lblLocation, L"lblLocation", L"&Location:", 240, 3480, 1500, 255},
            {&txtLocation, L"txtLocation", L"", 1800, 3450, 5160, 315},
            {&lViewFileType, L"lViewFileType", L"", 240, 540, 6720, 2400},
            {&lblFileName, L"lblFileName", L"File &name:", 240, 3060, 1500, 255},
            {&txtFileName, L"txtFileName", L"", 1800, 3030, 5160, 315},
            {&lblFileLocation, L"lblFileLocation", L"&Location:", 240, 3480, 1500, 255},
            {&txtFileLocation, L"txtFileLocation", L"", 1800, 3450, 5160, 315},
            {&cbAddToProject, L"cbAddToProject", L"&Add to project", 1800, 3900, 3000, 315},
            {&cmdOK, L"cmdOK", L"OK", 4560, 4800, 1215, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 5880, 4800, 1215, 375}};
}

void frmNewProject::Form_Load()
{
    // The key "Project" is what ShowPage compares with, so the two must change together.
    tsPages.AddTab(L"Project", L"Project");
    tsPages.AddTab(L"File", L"File");
    lView.SetView(forms::lvwIcon);
    lViewFileType.SetView(forms::lvwList);
    ShowPage();
}

void frmNewProject::InitDialog()
{
    // Loading comes first, as Form_Load sets up the tabs and list views. The list is not cleared
    // before it is filled, so call InitDialog once per dialog or the kinds appear twice.
    Load();
    forms::CentreOnScreen(*this);
    for (const NewFileKind& kind : NewFileKinds()) {
        forms::ListItem& item = lViewFileType.AddItem({}, com::WideFromAnsi(kind.caption));
        // The kind's number is kept as text in Tag, so the choice can be read without relying on
        // the caption or the position in the list.
        item.Tag = std::to_wstring(kind.tag);
    }
    const std::wstring location = forms::GetSetting(forms::App().Title, kDirsSection, kLastCreatedProject);
    txtLocation.SetText(location);
    txtFileLocation.SetText(location);
}

// The project page's controls show while its tab is chosen, the file page's
// while the other one is.
void frmNewProject::ShowPage()
{
    const forms::Tab* chosen = tsPages.SelectedItem();
    // No chosen tab counts as the project page, which matches SelectionType's initial value of 2.
    const bool project = !chosen || chosen->Key() == L"Project";
    const std::vector<forms::Control*> projectPage{&lView, &lblProjectName, &txtProjectName, &lblLocation,
                                                   &txtLocation};
    const std::vector<forms::Control*> filePage{&lViewFileType, &lblFileName, &txtFileName, &lblFileLocation,
                                                &txtFileLocation, &cbAddToProject};
    for (forms::Control* control : projectPage)
        control->SetVisible(project);
    for (forms::Control* control : filePage)
        control->SetVisible(!project);
    SelectionType = project ? 2 : 1;
}

void frmNewProject::cmdOK_Click()
{
    // Run again so that SelectionType agrees with the chosen tab before it decides which folder is
    // saved.
    ShowPage();
    forms::SaveSetting(forms::App().Title, kDirsSection, kLastCreatedProject,
                       SelectionType == 2 ? txtLocation.Text() : txtFileLocation.Text());
    result = true;
    // Hidden and not unloaded, so the caller can still read the fields.
    Hide();
}

void frmNewProject::cmdCancel_Click()
{
    // The remembered folder is left alone, and a true from an earlier showing is cleared.
    result = false;
    Hide();
}

}
