// The "Goto line" dialog.
#include "frmGoto.h"

#include "VbNumbers.h"

#include "Bstr.h"
#include "RuntimeError.h"

namespace velkast::documents {

// Asks for a line number and leaves the outcome in result and m_Line for whoever showed the
// dialog. OK parses the text and unloads; Cancel and the window menu's close clear result and hide
// the window.
frmGoto::frmGoto() : Form(L"frmGoto", forms::FormDesign{L"Goto line", 0, 0, 3960, 1500, forms::vbFixedDialog})
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<forms::ControlLayout> frmGoto::Layout()
{
    return {{&lblLine, L"lblLine", L"Line number:", 120, 180, 1100, 255},
            {&txtLineNum, L"txtLineNum", L"", 1260, 120, 1200, 315},
            {&cmdOK, L"cmdOK", L"OK", 2640, 120, 1095, 345},
            {&cmdCancel, L"cmdCancel", L"Cancel", 2640, 540, 1095, 345}};
}

void frmGoto::cmdOK_Click()
{
    try {
        m_Line = shell::ReadVbWholeNumber(com::AnsiFromWide(txtLineNum.Text()));
    } catch (const errors::RuntimeError&) {
        // Text that does not read as a whole number keeps the dialog open; result and m_Line stay
        // as they were.
        txtLineNum.SetFocus();
        return;
    }
    result = true;
    Unload();
}

void frmGoto::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmGoto::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Closing from the window menu only hides the dialog, as Cancel does.
    if (UnloadMode == forms::vbFormControlMenu) {
        // Other unload modes pass through: cancelling the Unload in cmdOK_Click would turn its
        // result back to false.
        Cancel = 1;
        cmdCancel_Click();
    }
}

}
