// The "Help File Properties" dialog.
#include "frmHelpSetup.h"

#include "DialogHandler.h"
#include "clsHelpFiles.h"

#include "FormPlacement.h"
#include "mdlCommonDialog.h"

namespace cbuilder::win {

namespace {

const char kModule[] = "frmHelpSetup";

void SelectWholeText(velkast::forms::TextBox& box)
{
    // The length is a fixed ceiling, not the text's own length; characters beyond the first 1024
    // would stay unselected.
    box.SetSelection(0, 1024);
}

} // namespace

frmHelpSetup::frmHelpSetup(const LibraryState& library)
    : Form(L"frmHelpSetup", velkast::forms::FormDesign{L"Help File Properties", 0, 0, 5070, 1635,
                                                        velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips,
                                                        false}),
      library_(library)
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdSel.Click = [this] { cmdSel_Click(); };
    txtCat.GotFocus = [this] { SelectWholeText(txtCat); };
    txtFile.GotFocus = [this] { SelectWholeText(txtFile); };
}

std::vector<velkast::forms::ControlLayout> frmHelpSetup::Layout()
{
    return {{&lblCat, L"lblCat", L"&Category:", 120, 165, 975, 255},
            {&txtCat, L"txtCat", L"", 1140, 120, 2415, 315},
            {&lblFile, L"lblFile", L"&Help file:", 120, 600, 975, 255},
            {&txtFile, L"txtFile", L"", 1140, 555, 2040, 315},
            {&cmdSel, L"cmdSel", L"...", 3225, 555, 330, 315},
            {&cmdOK, L"cmdOK", L"OK", 3705, 120, 1215, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 3705, 555, 1215, 375}};
}

void frmHelpSetup::InitDialog(const std::string& sCat, const std::string& sFile)
{
    RunHandler(library_, kModule, "InitDialog", [&] {
        Load();
        // The results start out as the given values and only cmdOK_Click overwrites them, so
        // closing in any other way hands the caller its own values back.
        Category = sCat;
        FileName = sFile;
        txtCat.SetText(Wide(sCat));
        txtFile.SetText(Wide(sFile));
        velkast::forms::CentreOnScreen(*this);
    });
}

void frmHelpSetup::cmdOK_Click()
{
    // Empty boxes are accepted here; it is frmSetup::cmdAdd_Click that drops a new entry lacking a
    // category or a file.
    Category = Ansi(txtCat.Text());
    FileName = Ansi(txtFile.Text());
    // Hiding ends the modal Show but keeps the object and its two results, which
    // frmSetup::EditHelpFile reads before it calls Unload.
    Hide();
}

void frmHelpSetup::cmdCancel_Click()
{
    Hide();
}

void frmHelpSetup::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box only hides the dialog, as Cancel does, so that its
    // caller can still read the values it gave.
    if (UnloadMode == velkast::forms::vbFormControlMenu) {
        // A nonzero Cancel stops the unload. Other unload modes pass through, so the caller's own
        // Unload still works.
        Cancel = 1;
        cmdCancel_Click();
    }
}

void frmHelpSetup::cmdSel_Click()
{
    RunHandler(library_, kModule, "cmdSel_Click", [this] {
        // Shown text and pattern alternate, divided by '|'; one entry can hold several patterns
        // divided by ';', as the line for all help files does.
        std::wstring filter = L"Compiled Help (*.col)|*.col|Help files (*.chm)|*.chm| Old help files (*.hlp)|*.hlp|"
                              L"All help files (*.chm;*.hlp)|*.hlp;*.chm|All files (*.*)|*.*";
        // The builder's current folder is its project's: the dialog leaves it.
        const std::wstring chosen =
            velkast::shell::OpenDialog(this, filter, L"Select help file",
                                       Wide(HelpFileStartFolder(library_, Ansi(txtFile.Text()))), L"", true);
        // An empty result means that no file was picked, so the text already in the box stays.
        if (chosen.empty())
            return;
        // The pick goes into the text box alone; FileName takes it over only at OK, so Cancel
        // still drops it.
        txtFile.SetText(chosen);
        txtFile.SetFocus();
    });
}

} // namespace cbuilder::win
