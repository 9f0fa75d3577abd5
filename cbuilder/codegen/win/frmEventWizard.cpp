// The event wizard dialog.
#include "frmEventWizard.h"

#include "Bstr.h"

namespace cbuilder::codegen {

using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

frmEventWizard::frmEventWizard(const LibraryState& library, IDispatch* documents)
    : Form(L"frmEventWizard", velkast::forms::FormDesign{L"Event Wizard", 0, 0, 3330, 3930,
                                                         velkast::forms::vbFixedDialog, false,
                                                         velkast::forms::vbTwips, false}),
      library_(library),
      documents_(documents)
{
    cmbText.Sorted = true;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmEventWizard::Layout()
{
    return {{&lblName, L"lblName", L"&Name of the event handler:", 120, 120, 3000, 255},
            {&cmbText, L"cmbText", L"", 120, 390, 3000, 315},
            {&txtHandler, L"txtHandler", L"", 120, 390, 3000, 285},
            {&lblCode, L"lblCode", L"&Code to insert:", 120, 780, 3000, 255},
            {&lstCode, L"lstCode", L"", 120, 1035, 3000, 1095},
            {&lblExisting, L"lblExisting", L"Existing function will be used to handle this event", 120, 1035,
             3000, 600},
            {&lblExpl, L"lblExpl", L"", 120, 2190, 3000, 720},
            {&cmdOK, L"cmdOK", L"OK", 480, 3030, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 1755, 3030, 1155, 375},
            {&cmdPrev, L"cmdPrev", L"<< &Prev", 3120, 3030, 1155, 375},
            {&cmdNext, L"cmdNext", L"&Next >>", 4380, 3030, 1155, 375},
            {&wz, L"wz", L"", 75, 120, 3090, 2790}};
}

void frmEventWizard::InitDialog(int mode, const std::string& text)
{
    Load();
    result = false;
    m_textResult.clear();
    m_implementation.clear();
    m_AlreadyDefined = false;
    txtHandler.SetCaption(WideFromAnsi(text));
    cmbText.SetText(WideFromAnsi(text));
    const bool editable = mode == editableNameMode;
    cmbText.SetVisible(editable);
    txtHandler.SetVisible(!editable);
}

void frmEventWizard::cmbText_Change() {}
void frmEventWizard::lstCode_Click() {}

void frmEventWizard::cmdOK_Click()
{
    result = true;
    m_textResult = AnsiFromWide(cmbText.Text());
    Hide();
}

void frmEventWizard::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmEventWizard::cmdPrev_Click() {}
void frmEventWizard::cmdNext_Click() {}
void frmEventWizard::wz_NewStep(long, long) {}
void frmEventWizard::wz_DataGenerated(const std::wstring&, const std::wstring&) {}

} // namespace cbuilder::codegen
