// The help-file chooser's list and buttons.
#include "frmSelectHelp.h"

#include "AddInEvents.h"
#include "AddInHelpList.h"
#include "ToolbarImages.h"
#include "clsIHelp.h"

#include "FormPlacement.h"

namespace velkast::workspace {

namespace {

constexpr long kHelpFilesEvent = 167;
// Counts from 1: the index in ImageList1 of its only picture, passed as both the large and the
// small icon of an entry.
constexpr long kHelpPicture = 1;

}

frmSelectHelp::frmSelectHelp()
    : Form(L"frmSelectHelp", forms::FormDesign{L"Select help file:", 0, 0, 3810, 2205, forms::vbFixedDialog, false,
                                               forms::vbTwips, false})
{
    const HBITMAP picture = shell::MakeMenuImage(L"Help");
    ImageList1.Add(L"Help", picture, shell::kMenuImageMask);
    DeleteObject(picture);
    lstHelp.Icons = &ImageList1;
    lstHelp.SmallIcons = &ImageList1;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    lstHelp.DblClick = [this] { cmdOK_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<forms::ControlLayout> frmSelectHelp::Layout()
{
    return {{&lstHelp, L"lstHelp", L"", 60, 60, 3675, 1575},
            {&cmdOK, L"cmdOK", L"OK", 1440, 1700, 1095, 345},
            {&cmdCancel, L"cmdCancel", L"Cancel", 2640, 1700, 1095, 345}};
}

// The IDE's help counts as an entry only if it is asked for and its location is not empty. Two
// add-in files plus the IDE's help give 3, with the IDE's help in row 1 and the add-in's files
// from row 2.
int frmSelectHelp::InitDialog(const std::wstring& Caption, bool IncludeVelkHelp)
{
    FileName.clear();
    includesVelkastHelp_ = false;
    const auto rows = shell::ReadHelpFileList(shell::DispatchAddInEvent(kHelpFilesEvent));
    // Leaves before Load, with FileName already empty, so a choice from an earlier call cannot be
    // taken for a new one.
    if (!rows)
        return -1;
    Load();
    lstHelp.SetView(forms::lvwList);
    int count = static_cast<int>(rows->size());
    if (IncludeVelkHelp) {
        const std::wstring ideHelp = IHelp().GetHelpFileLocationAndTopic(0, L"");
        if (!ideHelp.empty()) {
            lstHelp.AddItem({}, L"Velkast IDE help", kHelpPicture, kHelpPicture).Tag = ideHelp;
            includesVelkastHelp_ = true;
            ++count;
        }
    }
    // A single entry is either the IDE's help, already in the list as row 1, or the add-in's only
    // file, which is read from rows because it was never listed.
    if (count == 1) {
        FileName = includesVelkastHelp_ ? lstHelp.ListItems(1).Tag : rows->front().helpFile;
    } else {
        for (const shell::HelpFileRow& row : *rows)
            lstHelp.AddItem({}, row.text, kHelpPicture, kHelpPicture).Tag = row.helpFile;
        // Preselects the add-in's first file, so OK works at once. With no entries at all, nothing
        // is selected and the answer is 0.
        if (!rows->empty())
            lstHelp.ListItems(includesVelkastHelp_ ? 2 : 1).SetSelected(true);
        forms::CentreOnScreen(*this);
    }
    SetCaption(Caption);
    return count;
}

void frmSelectHelp::cmdOK_Click()
{
    // Also reached by a double-click; with nothing selected the dialog stays open.
    const forms::ListItem* selected = lstHelp.SelectedItem();
    if (!selected)
        return;
    FileName = selected->Tag;
    Hide();
}

void frmSelectHelp::cmdCancel_Click()
{
    Hide();
}

void frmSelectHelp::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != forms::vbFormControlMenu)
        return;
    // The close box acts as Cancel: the unload is stopped and the form only hidden. Unloads for
    // other reasons go through.
    Cancel = 1;
    FileName.clear();
    Hide();
}

}
