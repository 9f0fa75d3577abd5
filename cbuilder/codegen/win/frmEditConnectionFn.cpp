// The function editor of the property wizard.
#include "frmEditConnectionFn.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"

#include "BoldFont.h"

namespace cbuilder::codegen {

// Lets the user edit one function text and hands back the text with a yes or no. InitDialog loads
// the form, centres it over its parent and fills the box; the caller then shows it and reads
// result and szData. OK stores the box's text and Cancel stores nothing, and both unload the form,
// so the answer lives in plain members and not in the controls.
frmEditConnectionFn::frmEditConnectionFn(const LibraryState& library)
    : Form(L"frmEditConnectionFn", velkast::forms::FormDesign{L"Edit connection function", 0, 0, 5415, 2205,
                                                               velkast::forms::vbFixedDialog, false,
                                                               velkast::forms::vbTwips, false}),
      library_(library)
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmEditConnectionFn::Layout()
{
    return {{&lblFunction, L"lblFunction", L"&Function:", 120, 120, 3600, 255},
            {&txtFunction, L"txtFunction", L"", 120, 390, 3735, 315},
            {&lblNote, L"lblNote", L"Note:", 120, 840, 600, 255},
            {&lblNoteText, L"lblNoteText",
             L"You can use <src>, <srcProp>, <dest> and <destProp> tags in your function to designate source and "
             L"destination controls, respectively.",
             720, 840, 3135, 855},
            {&cmdOK, L"cmdOK", L"OK", 4035, 120, 1215, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4035, 555, 1215, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 4035, 990, 1215, 375}};
}

void frmEditConnectionFn::Form_Load()
{
    boldFont_ = velkast::forms::ShowInBold(lblNote);
}

void frmEditConnectionFn::InitDialog(velkast::forms::Form& frmParent, const std::string& szFn)
{
    Load();
    // Reset on each opening, so a dialog that closes without OK counts as cancelled.
    result = false;
    // Half the size difference centres the dialog: a parent at 1000 that is 8000 wide puts a 5415
    // wide dialog at 2292.5.
    Move(frmParent.Left() + (frmParent.Width() - Width()) / 2, frmParent.Top() + (frmParent.Height() - Height()) / 2,
         Width(), Height());
    // Kept from the start, so szData still holds the incoming function after Cancel.
    szData = szFn;
    txtFunction.SetText(win::Wide(szFn));
}

void frmEditConnectionFn::cmdOK_Click()
{
    // The text is taken before Unload, while the box is still loaded.
    szData = win::Ansi(txtFunction.Text());
    result = true;
    Unload();
}

void frmEditConnectionFn::cmdCancel_Click()
{
    result = false;
    Unload();
}

void frmEditConnectionFn::cmdHelp_Click()
{
    win::RunHandler(library_, "frmEditConnectionFn", "cmdHelp_Click",
                    [&] { PresentFormHelp(library_, HelpContextID, ""); });
}

} // namespace cbuilder::codegen
