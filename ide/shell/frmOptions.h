// The Options dialog: the user's settings of the code editor (colours, font,
// backup and reload checks), the form designer (grid, back colour, backup),
// member lists and parameter tips while typing, and which tool windows can
// dock, on four pages. It keeps nothing of its own: every value is read from
// and written to the IDE's and the designer's settings stores, which the
// rest of the IDE reads under the same names.
#pragma once

#include "Buttons.h"
#include "ComPtr.h"
#include "Form.h"
#include "ListControls.h"
#include "PictureBox.h"
#include "PixelPictureBox.h"
#include "TabStrip.h"
#include "TextControls.h"

#include <ocidl.h>

#include <array>

namespace velkast::shell {

class frmOptions : public forms::Form {
public:
    frmOptions();

    forms::TabStrip tbsOptions;
    // One page for each tab, in tab order.
    std::array<forms::PictureBox, 4> picOptions;

    // Editor page.
    forms::Frame fraEditorColors, fraEditorFont, fraEditorOther;
    // Each entry's text is a colour setting's name and its item data the colour.
    forms::ListBox lstEditorColors;
    forms::Label lblPreview, lblSample;
    forms::PixelPictureBox lblEditorColor;
    forms::CommandButton cmdEditorColor, cmdEditorSelectFont;
    // Its font is the editor font being edited.
    forms::Label lblEditorSample;
    forms::CheckBox cbBackup, cbCheckReload;

    // Form page.
    forms::Frame fraGrid, fraFormColors, fraFormBackup;
    forms::Label lblGridWidth, lblGridHeight, lblBackColor;
    forms::TextBox txtFormOptGridW, txtFormOptGridH;
    // Its back colour is the designer back colour being edited.
    forms::PixelPictureBox lblFormBackColor;
    forms::CommandButton cmdFormBackColor;
    forms::CheckBox cbFormBackup;

    // Quick help page.
    forms::Frame fraQuickHelp, fraSpeed;
    forms::CheckBox cbAutoList, cbAutoParams;
    std::array<forms::OptionButton, 2> rbQHSpeed;
    forms::TextBox txtQHSpeed;
    forms::Label lblMs;

    // Docking page.
    forms::Frame fraDockable, fraPropWindow;
    std::array<forms::CheckBox, 3> cbDockable;
    std::array<forms::OptionButton, 2> rbPropWindow;

    forms::CommandButton cmdOK, cmdCancel, cmdApply, cmdHelp;

    // Loads the dialog and fills it from the stores.
    void InitDialog();
    // Checks the grid fields and writes every setting; false, with nothing
    // written, when a grid field holds no number.
    bool SaveAll();
    // The editor font being edited.
    IFont* SampleFont() const { return sampleFont_.Get(); }
    // Whether a font was chosen since the dialog was filled or last saved.
    bool FontChanged() const { return fontChanged_; }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    void BindEvents();
    void PlacePages();
    void FillEditorPage();
    void FillFormPage();
    void FillDockingPage();
    void FillQuickHelpPage();
    void SaveEditorPage();
    void SaveFormPage();
    void SaveQuickHelpAndDocking();
    void SetSampleFont(com::ComPtr<IFont> font);
    void TellToolWindows();
    void EnableMainWindow();

    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void tbsOptions_Click();
    void lstEditorColors_Click();
    void cmdEditorColor_Click();
    void cmdEditorSelectFont_Click();
    void cmdFormBackColor_Click();
    void rbQHSpeed_Click(int Index);
    // Each field's whole text is selected when it takes the focus.
    static void SelectAllOnFocus(forms::TextBox& field, long length);
    void txtFormOptGrid_KeyPress(int& KeyAscii);
    void txtQHSpeed_KeyPress(int& KeyAscii);

    com::ComPtr<IFont> sampleFont_;
    bool fontChanged_ = false;
};

}
