// frmSetup, "Setup C++ Builder": the builder's own options (behaviour
// switches, the include, library and program folder lists, the compiler
// back-end, the help files and the debugger). Nothing is written before OK.
#pragma once

#include "LibraryState.h"
#include "clsHelpFiles.h"

#include "Buttons.h"
#include "Form.h"
#include "ImageList.h"
#include "ListControls.h"
#include "ListView.h"
#include "PictureBox.h"
#include "TabStrip.h"
#include "TextControls.h"
#include "editListBox.h"
#include "selectFolderBox.h"

#include <array>
#include <string>
#include <vector>

namespace cbuilder::win {

class frmSetup : public velkast::forms::Form {
public:
    frmSetup(LibraryState& library, clsHelpFiles& helpFiles);

    velkast::forms::TabStrip tbsSetup;
    // One frame of controls per tab, in tab order.
    std::array<velkast::forms::PictureBox, 5> fraSetup;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // General
    velkast::forms::CheckBox cbAutoClass;
    velkast::forms::Frame fraWizards;
    std::array<velkast::forms::CheckBox, 2> cbWiz;
    // Directories
    velkast::forms::Label lblForDir;
    velkast::forms::ComboBox cmbForDir;
    velkast::forms::Label lblDir;
    controls::editListBox lstDir;
    velkast::forms::CommandButton cmdUp;
    velkast::forms::CommandButton cmdDown;
    // Compiler
    velkast::forms::Frame fraCompiler;
    std::array<velkast::forms::OptionButton, 4> rbCompiler;
    // Help files
    velkast::forms::Label lblHelpFile;
    velkast::forms::ListView lstHelpFile;
    velkast::forms::CommandButton cmdAdd;
    velkast::forms::CommandButton cmdEdit;
    velkast::forms::CommandButton cmdDelete;
    // Debugger
    velkast::forms::Label lblDebugger;
    controls::selectFolderBox selectDebugger;
    velkast::forms::Label lblDebuggerArgs;
    velkast::forms::TextBox txtDebuggerArgs;
    velkast::forms::Label lblDebuggerHint;

    // Loads the dialog and every control from the options and the help-file
    // list; "Include files" and the first tab are shown.
    void InitDialog();

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void tbsSetup_Click();
    void cmbForDir_Click();
    void lstDir_BeforeEdit(const std::wstring& NewValue, short& Cancel);
    void lstDir_WizardClick(std::wstring& Text, short& Cancel);
    void lstDir_AfterEdit(short ListIndex);
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Unload(int& Cancel) override;

private:
    void BindEvents();
    void LoadDirectoryLists();
    void LoadHelpFileRows();
    void SaveDirectoryLists();
    void SaveHelpFileRows();
    // The list cmbForDir chooses (0 include, 1 library, 2 program folders).
    int ChosenList() const;
    // The rows of lstDir into the chosen list, an empty row kept at the end,
    // and the list marked changed.
    void TakeRows();
    // Moves the selected row of lstDir by one place (-1 up, 1 down).
    void MoveRow(short step);
    // Edits a help-file row in the properties dialog, shown modally; after
    // Cancel category and file are as they were given.
    void EditHelpFile(std::string& category, std::string& file);

    LibraryState& library_;
    clsHelpFiles& helpFiles_;
    velkast::forms::ImageList images_;
    std::array<std::vector<std::string>, 3> directories_;
};

} // namespace cbuilder::win
