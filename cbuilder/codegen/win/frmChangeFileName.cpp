// The file name dialog of the insertion dialogs.
#include "frmChangeFileName.h"

#include "ChangeFileNameFilter.h"
#include "DialogHandler.h"
#include "UtilsEditor.h"

#include "FormPlacement.h"
#include "TahomaFont.h"
#include "mdlCommonDialog.h"


namespace cbuilder::codegen {

using velkast::forms::vbFormControlMenu;

frmChangeFileName::frmChangeFileName(const LibraryState& library)
    : Form(L"frmChangeFileName", velkast::forms::FormDesign{L"Change file name", 0, 0, 4140, 1950,
                                                             velkast::forms::vbFixedDialog, false,
                                                             velkast::forms::vbTwips, false}),
      library_(library)
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    txtFileName.GotFocus = [this] { txtFileName_GotFocus(); };
}

std::vector<velkast::forms::ControlLayout> frmChangeFileName::Layout()
{
    return {{&txtFileName, L"txtFileName", L"", 120, 360, 3375, 300},
            {&cmdSelect, L"cmdSelect", L"...", 3555, 360, 375, 300},
            {&linSeparator, L"linSeparator", L"", 0, 840, 4050, 30},
            {&cmdOK, L"cmdOK", L"OK", 120, 990, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 1448, 990, 1155, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 2775, 990, 1155, 375}};
}

// WM_SETFONT does not hand over ownership, so font_ keeps the font alive for as long as the
// controls draw with it. The "..." button and the separator are left with their default font.
void frmChangeFileName::Form_Load()
{
    font_.reset(velkast::forms::CreateTahomaFont());
    for (velkast::forms::Control* control :
         std::vector<velkast::forms::Control*>{&txtFileName, &cmdOK, &cmdCancel, &cmdHelp})
        SendMessageW(control->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

// Keeps a pointer to the label, not a copy, so the label must outlive the dialog's use. Its
// caption stays unchanged until OK.
void frmChangeFileName::InitDialog(velkast::forms::Label& target)
{
    Load();
    target_ = &target;
    txtFileName.SetText(target.Caption());
    result = false;
    velkast::forms::CentreOnScreen(*this);
}

// An empty name only beeps and leaves the dialog open. Otherwise the text goes into the label as
// typed, without a check of its validity; frmAddForm does that in AcceptFileNames when its own OK
// is clicked.
void frmChangeFileName::cmdOK_Click()
{
    if (txtFileName.Text().empty()) {
        MessageBeep(MB_OK);
        return;
    }
    if (target_) {
        target_->SetCaption(txtFileName.Text());
        // This is the mark ChosenByUser looks for; without it the next edit of the class name
        // would overwrite the caption.
        target_->Tag = L"1";
    }
    result = true;
    Hide();
}

void frmChangeFileName::cmdCancel_Click()
{
    result = false;
    Hide();
}

// Closing by the close box counts as Cancel. The dialog is hidden rather than unloaded, and the
// label keeps its old name.
void frmChangeFileName::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != vbFormControlMenu)
        return;
    Cancel = 1;
    result = false;
    Hide();
}

void frmChangeFileName::cmdSelect_Click()
{
    win::RunHandler(library_, "frmChangeFileName", "cmdSelect_Click", [&] {
        const SaveDialogStart start = SaveDialogStartFor(win::Ansi(txtFileName.Text()));
        const std::wstring chosen =
            velkast::shell::SaveDialog(this, win::Wide(start.filter), L"Select file",
                                       win::Wide(library_.os->CurrentFolder()), win::Wide(start.initialName));
        // An empty answer means no file was chosen, so the current text stays. A chosen name lands
        // only in the text field; the label still waits for OK.
        if (!chosen.empty())
            txtFileName.SetText(chosen);
    });
}

void frmChangeFileName::cmdHelp_Click()
{
    win::RunHandler(library_, "frmChangeFileName", "cmdHelp_Click",
                    [&] { PresentFormHelp(library_, HelpContextID, ""); });
}

void frmChangeFileName::txtFileName_GotFocus()
{
    // Selects from the start so that typing replaces the name; text beyond 1024 characters would
    // stay unselected.
    txtFileName.SetSelection(0, 1024);
}

} // namespace cbuilder::codegen
