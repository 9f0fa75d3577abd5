// frmResEditStringTable, "Edit string": one entry of the script's string
// table, its ID and its text, shown with real line breaks and TABs where the
// script writes escapes.
#pragma once

#include "ResEditDialog.h"

#include "Buttons.h"

#include <string>

namespace cbuilder::resources {

// The text box of the string: several lines with both scroll bars, where
// Enter presses OK and Ctrl+Enter starts a new line.
class StringContentBox : public velkast::forms::TextBox {
protected:
    DWORD WindowStyle() const override { return (TextBox::WindowStyle() | WS_HSCROLL) & ~ES_WANTRETURN; }
};

class frmResEditStringTable : public ResEditDialog {
public:
    frmResEditStringTable();

    velkast::forms::Label lblID;
    velkast::forms::ComboBox txtStringID;
    velkast::forms::Label lblCaption;
    StringContentBox txtStringContent;
    velkast::forms::Label lblTip;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;

    // Prepares the dialog for an entry; sText is written as the script
    // writes it.
    void InitDialog(ResourceEditorWindow& parent, const std::string& sID, const std::string& sText);
    // The ID as typed, and the text as the script writes it.
    std::string ID() const;
    std::string Text() const;

    void txtStringID_Change();
    void txtStringID_Click();
    void txtStringContent_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Activate() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // OK needs an ID that is a legal name or a number.
    void EnableOK();
};

} // namespace cbuilder::resources
