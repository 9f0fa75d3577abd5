// The "Edit string" dialog.
#include "frmResEditStringTable.h"

#include "DialogHandler.h"
#include "ResourceNumber.h"
#include "StringTableEditText.h"
#include "UtilsPaths.h"

namespace cbuilder::resources {

using win::Ansi;
using win::Wide;

// Edits one string table entry, keeping the text in two forms: InitDialog turns the script's
// escapes into plain edit text, and Text() turns them back when the caller reads the result.
// Changes to either field go through EnableOK, which judges the ID alone. InitDialog must come
// before the dialog is shown, since it also resets the result and the OK button.
frmResEditStringTable::frmResEditStringTable()
    : ResEditDialog(L"frmResEditStringTable",
                    velkast::forms::FormDesign{L"Edit string", 0, 0, 6210, 3375, velkast::forms::vbFixedDialog, false,
                                               velkast::forms::vbTwips, false})
{
    txtStringID.Sorted = true;
    txtStringContent.MultiLine = true;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    txtStringID.Change = [this] { txtStringID_Change(); };
    txtStringID.Click = [this] { txtStringID_Click(); };
    txtStringID.GotFocus = [this] { SelectFieldText(txtStringID); };
    txtStringContent.Change = [this] { txtStringContent_Change(); };
    txtStringContent.GotFocus = [this] { SelectFieldText(txtStringContent); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmResEditStringTable::Layout()
{
    return {{&lblID, L"lblID", L"&ID:", 120, 165, 840, 255},
            {&txtStringID, L"txtStringID", nullptr, 960, 120, 3600, 315},
            {&lblCaption, L"lblCaption", L"&Caption:", 120, 585, 840, 255},
            {&txtStringContent, L"txtStringContent", L"", 960, 540, 3600, 1815},
            {&lblTip, L"lblTip", L"Tip: To insert new line, press Ctrl+Enter. To insert TAB, press Ctrl+Tab", 960,
             2430, 3600, 435},
            {&cmdOK, L"cmdOK", L"OK", 4800, 120, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4800, 600, 1155, 375}};
}

void frmResEditStringTable::InitDialog(ResourceEditorWindow& parent, const std::string& sID,
                                       const std::string& sText)
{
    PrepareOver(parent, txtStringID);
    txtStringID.SetText(Wide(sID));
    txtStringContent.SetText(Wide(EditTextFromScript(sText)));
    result = false;
    // Set last, so that Change events raised by filling the fields cannot leave OK on for an entry
    // nobody has edited.
    cmdOK.SetEnabled(false);
}

std::string frmResEditStringTable::ID() const
{
    return Ansi(txtStringID.Text());
}

std::string frmResEditStringTable::Text() const
{
    // Undoes the conversion made in InitDialog, so callers hand in and get back script text and do
    // not convert it themselves.
    return ScriptTextFromEdit(Ansi(txtStringContent.Text()));
}

void frmResEditStringTable::Form_Activate()
{
    // An entry without an ID starts in the ID field; one that has an ID starts in its text, the
    // part more likely to be edited.
    if (txtStringID.Text().empty())
        txtStringID.SetFocus();
    else
        txtStringContent.SetFocus();
}

LRESULT frmResEditStringTable::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tip is written in grey.
    if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lParam) == lblTip.hWnd()) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        // The text background has to match the brush returned below, or the letters would stand on
        // blocks of another colour.
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // Windows paints the label's background with the returned brush. A system colour brush
        // belongs to the system, so nothing has to delete it.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return ResEditDialog::WindowProc(message, wParam, lParam);
}

void frmResEditStringTable::EnableOK()
{
    const std::string id = Ansi(txtStringID.Text());
    // One passing test is enough, so a plain number such as 101 serves as an ID without a symbol.
    // The string's text is not tested.
    cmdOK.SetEnabled(IsLegalName(id, false) || IsResourceNumber(id));
}

void frmResEditStringTable::txtStringID_Change() { EnableOK(); }

void frmResEditStringTable::txtStringID_Click()
{
    ShowPickedItem(txtStringID);
    EnableOK();
}

// The text has no part in the test, but this call turns OK on when the user changes the text and
// leaves a valid ID alone.
void frmResEditStringTable::txtStringContent_Change() { EnableOK(); }
void frmResEditStringTable::cmdOK_Click() { Confirm(); }
void frmResEditStringTable::cmdCancel_Click() { Dismiss(); }

} // namespace cbuilder::resources
