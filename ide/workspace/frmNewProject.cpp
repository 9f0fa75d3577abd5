// The New dialog's pages, rules and buttons.
#include "frmNewProject.h"

#include "FileHelpers.h"
#include "NewFileRules.h"
#include "PathHelpers.h"
#include "ToolbarImages.h"
#include "clsIHelp.h"
#include "frmProjectEx.h"

#include "Application.h"
#include "Bstr.h"
#include "FormPlacement.h"
#include "Settings.h"

#include <commctrl.h>

namespace velkast::workspace {

namespace {

// Section and value name under which cmdOK_Click saves the location box and InitDialog reads it
// back.
const wchar_t* const kDirsSection = L"Dirs";
const wchar_t* const kLastCreatedProject = L"LastCreatedProject";
// Indexes into pctTab. SelectionType numbers the same pages from 1, so index 0 goes with 1 and
// index 1 with 2.
constexpr int kFilePage = 0, kProjectPage = 1;

// The pictures of the file kinds, by their number on the page.
const wchar_t* const kFileKindPictures[] = {L"FILE_IMPLEMENT", L"FILE_DEF", L"FILE_FORM", L"FILE_OTHER"};

// The rule and path helpers work on narrow strings while the controls hold wide ones, so box texts
// pass through here and results return through WideFromAnsi.
std::string Ansi(const std::wstring& text)
{
    return com::AnsiFromWide(text);
}

}

// Both lists draw from image lists owned by this form, and the handlers capture this, so the
// wiring is good for as long as the form lives. The file page's folder box gets no Change handler
// because ApplyOkRule does not read it.
frmNewProject::frmNewProject()
    : Form(L"frmNewProject", forms::FormDesign{L"New...", 0, 0, 6675, 3840, forms::vbFixedDialog, false,
                                               forms::vbTwips, false})
{
    lViewFileType.Icons = &iListTypes;
    lViewFileType.SmallIcons = &iListTypes;
    lView.Icons = &lImages;
    lView.SmallIcons = &lImages;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    tbStrip.Click = [this] { tbStrip_Click(); };
    txtFileName.Change = [this] { ApplyOkRule(); };
    txtLocation.Change = [this] { ApplyOkRule(); };
    txtProjectName.Change = [this] { txtProjectName_Change(); };
    lViewFileType.ItemClick = [this](forms::ListItem&) { ApplyOkRule(); };
    lView.ItemClick = [this](forms::ListItem&) { ApplyOkRule(); };
    cmdSelectDir.Click = [this] { cmdSelectDir_Click(); };
    cmdSelectFile.Click = [this] { cmdSelectFile_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

// The trailing filePage or projectPage argument makes a control a child of that page, so its
// position counts from the page's corner and it shows and hides with it. The two pages share one
// design rectangle, which PlacePages replaces with the tab strip's real inner area.
std::vector<forms::ControlLayout> frmNewProject::Layout()
{
    forms::Control* filePage = &pctTab[kFilePage];
    forms::Control* projectPage = &pctTab[kProjectPage];
    return {{&tbStrip, L"tbStrip", L"", 120, 120, 6345, 2820},
            {&pctTab[kFilePage], L"pctTab", L"", 180, 480, 6225, 2400},
            {&lblFileType, L"lblFileType", L"Ne&w file type:", 60, 60, 2900, 225, filePage},
            {&lViewFileType, L"lViewFileType", L"", 60, 300, 2900, 2040, filePage},
            {&lblFileName, L"lblFileName", L"&File name:", 3120, 60, 3000, 225, filePage},
            {&txtFileName, L"txtFileName", L"", 3120, 300, 3000, 315, filePage},
            {&lblFileLocation, L"lblFileLocation", L"&Location:", 3120, 720, 3000, 225, filePage},
            {&txtFileLocation, L"txtFileLocation", L"", 3120, 960, 2580, 315, filePage},
            {&cmdSelectFile, L"cmdSelectFile", L"...", 5760, 960, 360, 315, filePage},
            {&cbAddToProject, L"cbAddToProject", L"&Add to project", 3120, 1440, 3000, 255, filePage},
            {&pctTab[kProjectPage], L"pctTab", L"", 180, 480, 6225, 2400},
            {&lblType, L"lblType", L"&Type:", 60, 60, 2900, 225, projectPage},
            {&lView, L"lView", L"", 60, 300, 2900, 2040, projectPage},
            {&lblProjectName, L"lblProjectName", L"Project &name:", 3120, 60, 3000, 225, projectPage},
            {&txtProjectName, L"txtProjectName", L"", 3120, 300, 3000, 315, projectPage},
            {&lblLocation, L"lblLocation", L"&Location:", 3120, 720, 3000, 225, projectPage},
            {&txtLocation, L"txtLocation", L"", 3120, 960, 2580, 315, projectPage},
            {&cmdSelectDir, L"cmdSelectDir", L"...", 5760, 960, 360, 315, projectPage},
            {&Label7[0], L"Label7", L"Project helps you to organize files of a program in one set.", 3120, 1380,
             3000, 420, projectPage},
            {&Label7[1], L"Label7", L"Select your language / project builder on the left side and type in project name.",
             3120, 1860, 3000, 420, projectPage},
            {&cmdOK, L"cmdOK", L"OK", 2760, 3060, 1155, 345},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4020, 3060, 1155, 345},
            {&cmdHelp, L"cmdHelp", L"&Help", 5280, 3060, 1155, 345}};
}

// Load comes first because the tabs and PlacePages need existing windows. The file kinds are added
// before the closing tab switch, which selects the first of them.
void frmNewProject::InitDialog()
{
    Load();
    tbStrip.AddTab(L"file", L"File...");
    tbStrip.AddTab(L"project", L"Project...");
    lViewFileType.SetView(forms::lvwSmallIcon);
    lView.SetView(forms::lvwIcon);
    PlacePages();
    SelectionType = 1;
    shell::frmProjectEx* workspace = shell::frmProjectEx::Instance();
    const std::wstring project = workspace ? workspace->ProjectFileName() : std::wstring();
    if (!project.empty()) {
        txtFileLocation.SetText(com::WideFromAnsi(shell::ExtractPath(Ansi(project))));
    } else {
        txtFileLocation.SetText(shell::CurrentFolder());
        // Without a project file the file tab goes, leaving the project tab as number 1 of 1.
        tbStrip.RemoveTab(1);
    }
    // The setting holds the location box as the last OK left it. The proposal lies one level above
    // that folder, or above the current folder when nothing was saved.
    std::wstring last = forms::GetSetting(forms::App().Title, kDirsSection, kLastCreatedProject);
    if (last.empty())
        last = shell::CurrentFolder();
    txtLocation.SetText(com::WideFromAnsi(OneLevelUp(Ansi(last))));
    // A project name that is not empty implies a workspace, so the test order keeps ProjectId from
    // being called on null. A named project with a negative id keeps both tabs but cannot take the
    // new file.
    const bool projectOpen = !project.empty() && workspace->ProjectId() >= 0;
    cbAddToProject.SetEnabled(projectOpen);
    cbAddToProject.SetValue(projectOpen ? forms::vbChecked : forms::vbUnchecked);
    result = false;
    forms::CentreOnScreen(*this);
    AddFileKinds();
    // Tabs count from 1. An open project selects 1, the file tab; a named project with a negative
    // id selects 2 of 2, the project tab; no project selects 1 of 1, again the project tab.
    tbStrip.SetSelectedItem(projectOpen ? 1 : tbStrip.TabCount());
    // Run directly so that the visible page, SelectionType and the OK button agree with the chosen
    // tab before the dialog shows.
    tbStrip_Click();
}

// Both pages fill the tab strip's inner area; the file page is in front.
void frmNewProject::PlacePages()
{
    // The client rectangle starts in the strip's own coordinates. TabCtrl_AdjustRect with FALSE
    // cuts it down to the area below the tabs, and MapWindowPoints turns it into the form's
    // coordinates, taking the RECT as 2 points. Without that last step the pages would be off by
    // the strip's own position.
    RECT area{};
    GetClientRect(tbStrip.hWnd(), &area);
    TabCtrl_AdjustRect(tbStrip.hWnd(), FALSE, &area);
    MapWindowPoints(tbStrip.hWnd(), hWnd(), reinterpret_cast<POINT*>(&area), 2);
    for (forms::PictureBox& page : pctTab)
        page.Move(PixelsToScaleX(area.left), PixelsToScaleY(area.top), PixelsToScaleX(area.right - area.left),
                  PixelsToScaleY(area.bottom - area.top));
    pctTab[kFilePage].SetVisible(true);
    pctTab[kProjectPage].SetVisible(false);
    pctTab[kFilePage].ZOrder(0);
}

void frmNewProject::AddFileKinds()
{
    // Pictures are added only to an empty image list, so a further call does not add the same keys
    // again.
    if (iListTypes.Count() == 0) {
        for (const wchar_t* key : kFileKindPictures) {
            // The bitmap belongs to this loop: it has to live until Add has run and is then
            // deleted, once per picture.
            const HBITMAP picture = shell::MakeMenuImage(key);
            iListTypes.Add(key, picture, shell::kMenuImageMask);
            DeleteObject(picture);
        }
    }
    for (const shell::NewFileKind& kind : shell::NewFileKinds()) {
        forms::ListItem& item = lViewFileType.AddItem({}, com::WideFromAnsi(kind.caption), kind.picture, kind.picture);
        item.Tag = std::to_wstring(kind.tag);
    }
    forms::Screen::SetMousePointer(forms::vbDefault);
}

void frmNewProject::tbStrip_Click()
{
    const forms::Tab* selected = tbStrip.SelectedItem();
    if (!selected)
        return;
    // The tab is told by its key, not its number, because the project tab is number 2 beside the
    // file tab but number 1 when it stands alone.
    const bool filePage = selected->Key() == L"file";
    forms::PictureBox& shown = pctTab[filePage ? kFilePage : kProjectPage];
    shown.SetVisible(true);
    shown.ZOrder(0);
    pctTab[filePage ? kProjectPage : kFilePage].SetVisible(false);
    // Set before FocusOnPageName and ApplyOkRule, which both read it to know the page in use.
    SelectionType = filePage ? 1 : 2;
    FocusOnPageName();
    forms::ListView& kinds = filePage ? lViewFileType : lView;
    // List items count from 1, and an empty list has nothing to select. Switching tabs puts the
    // choice back on the first kind.
    if (kinds.ItemCount() > 0)
        kinds.ListItems(1).SetSelected(true);
    ApplyOkRule();
}

// Reads the boxes and lists of both pages afresh on each call and leaves the decision to
// NewDialogOkEnabled, so there is no stored state to keep in step. A new condition needs a field
// here and a handler that calls this method.
void frmNewProject::ApplyOkRule()
{
    NewDialogInput input;
    input.selectionType = static_cast<int>(SelectionType);
    input.fileKindSelected = lViewFileType.SelectedItem() != nullptr;
    input.fileName = Ansi(txtFileName.Text());
    input.projectKindSelected = lView.SelectedItem() != nullptr;
    input.projectName = Ansi(txtProjectName.Text());
    input.location = Ansi(txtLocation.Text());
    cmdOK.SetEnabled(NewDialogOkEnabled(input));
}

void frmNewProject::txtProjectName_Change()
{
    // The follower gets the present location and the new name, and answers with a location to show
    // or with nothing, in which case the location box keeps its text.
    const std::optional<std::string> location =
        locationFollower_.NameChanged(Ansi(txtLocation.Text()), Ansi(txtProjectName.Text()));
    if (!location)
        return;
    txtLocation.SetText(com::WideFromAnsi(*location));
    ApplyOkRule();
}

void frmNewProject::cmdSelectDir_Click()
{
    ChooseFolder(txtLocation, txtProjectName);
}

void frmNewProject::cmdSelectFile_Click()
{
    ChooseFolder(txtFileLocation, txtFileName);
}

// The folder picker starts on the folder box's text; a chosen folder
// replaces it and the focus moves on to the name. Cancelling changes nothing.
void frmNewProject::ChooseFolder(forms::TextBox& folderBox, forms::TextBox& nameBox)
{
    const std::wstring folder = shell::GetFolder(folderBox.Text());
    if (folder.empty())
        return;
    folderBox.SetText(folder);
    nameBox.SetFocus();
}

// The dialog is hidden, not unloaded, so the caller can still read its boxes. The result is set
// before Hide so that it is already right when the modal show returns.
void frmNewProject::cmdOK_Click()
{
    forms::SaveSetting(forms::App().Title, kDirsSection, kLastCreatedProject, txtLocation.Text());
    result = true;
    Hide();
}

void frmNewProject::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmNewProject::cmdHelp_Click()
{
    const forms::Tab* selected = tbStrip.SelectedItem();
    // A named local, because its address is handed to NewDialogHelpTopic; with no tab selected the
    // topic is asked for with a null pointer instead.
    const std::string key = selected ? Ansi(selected->Key()) : std::string();
    workspace::IHelp().CallHelp(this, com::WideFromAnsi(NewDialogHelpTopic(selected ? &key : nullptr)));
}

// The caller adds the project kinds after the tab switch chose the first
// kind of an empty list, so the first one is chosen here, as the dialog
// first shows.
void frmNewProject::Form_Activate()
{
    // Once a project kind is selected this is skipped, so activating the dialog again keeps the
    // user's choice.
    if (SelectionType == 2 && !lView.SelectedItem() && lView.ItemCount() > 0) {
        lView.ListItems(1).SetSelected(true);
        ApplyOkRule();
    }
    // InitDialog's own attempt came while the dialog was hidden and did nothing, so the first
    // focus is given here.
    FocusOnPageName();
}

// The window's close box counts as Cancel: the unload is stopped and the form only hidden, so the
// caller can still read the result. Other unload modes go through.
void frmNewProject::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != forms::vbFormControlMenu)
        return;
    Cancel = 1;
    result = false;
    Hide();
}

// The name box of the page in use gets the focus. A hidden dialog takes
// none: the focus would activate it before it shows.
void frmNewProject::FocusOnPageName()
{
    if (Visible())
        (SelectionType == 2 ? txtProjectName : txtFileName).SetFocus();
}

}
