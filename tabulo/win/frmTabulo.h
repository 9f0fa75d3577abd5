// frmTabulo: the database wizard's window, "Velkast Database wizard". One
// step frame shows at a time (0 to 5 and 10); the buttons "Next &>>",
// "&<< Prev", "Cancel", "&Finish" and "&Help" walk and leave the steps.
// What the steps collect is read back by the generation that "&Finish"
// starts.
#pragma once

#include "CodeGenerator.h"
#include "ComboCollection.h"
#include "DBEngine.h"
#include "MemberRows.h"
#include "WizardSteps.h"

#include "ComPtr.h"

#include "Buttons.h"
#include "CheckListBox.h"
#include "Form.h"
#include "ListControls.h"
#include "ListView.h"
#include "PictureBox.h"
#include "TextControls.h"

#include <array>
#include <memory>
#include <oaidl.h>

namespace tabulo {

enum WizardButton { btnNext = 0, btnPrev = 1, btnCancel = 2, btnFinish = 3, btnHelp = 4 };

class frmTabulo : public velkast::forms::Form {
public:
    frmTabulo();
    ~frmTabulo() override;

    // The buttons, by their index.
    std::array<velkast::forms::CommandButton, 5> cmdButton;
    // The step frames; 6 to 9 have none.
    std::array<velkast::forms::Frame, 11> fraStep;

    // Step 0.
    velkast::forms::Frame fraWhat, fraWrapper;
    std::array<velkast::forms::OptionButton, 4> optWhat;
    std::array<velkast::forms::OptionButton, 2> optWrapper;
    std::array<velkast::forms::PictureBox, 2> picWhat;
    // Step 1.
    std::array<velkast::forms::OptionButton, 3> optLayout;
    std::array<velkast::forms::PictureBox, 3> picLayout;
    // Step 2.
    velkast::forms::Label lblDatabase;
    velkast::forms::TextBox txtDatabase;
    velkast::forms::CommandButton cmdBrowseDatabase;
    velkast::forms::Frame fraAccess;
    velkast::forms::CheckBox chkTables, chkQueries;
    // Step 3.
    velkast::forms::Label lblRecordset, lblFields;
    velkast::forms::ComboBox cboRecordset;
    velkast::forms::CheckListBox lstFields;
    velkast::forms::CommandButton cmdFieldUp, cmdFieldDown;
    // Step 4.
    velkast::forms::Label lblMembers, lblTip;
    velkast::forms::ListView lvMembers;
    velkast::forms::CommandButton cmdChangeMember;
    // Step 5.
    velkast::forms::Label lblCombos;
    velkast::forms::ListView lvCombos;
    velkast::forms::CommandButton cmdChangeCombo;
    // Step 10.
    velkast::forms::Label lblName, lblImplementation, lblDefinition;
    velkast::forms::TextBox txtName, txtImplementation, txtDefinition;
    velkast::forms::CommandButton cmdBrowseImplementation, cmdBrowseDefinition;
    velkast::forms::PictureBox picNames;

    // Keeps the IDE's document manager and project (either may be null),
    // opens the template store and shows step 0. False when the store could
    // not be opened; the window is shown all the same.
    bool InitDialog(IDispatch* documents, IDispatch* project);
    // Shows the window modeless and returns once it has unloaded.
    void DoModalLoop();

    int CurrentStep() const;
    void ShowStep(int n);
    int NextStep(int current);
    int PreviousStep(int current);

    // What the steps have collected, for the generation.
    StepChoices Choices() const;
    const std::vector<MemberRow>& Members() const { return members_; }
    const ComboCollection& Combos() const { return combos_; }
    dao::Database* TemplateDatabase() const { return templates_.get(); }
    dao::Database* UserDatabase() const { return database_.get(); }
    IDispatch* Documents() const { return documents_.Get(); }
    IDispatch* Project() const { return project_.Get(); }
    bool Unloaded() const { return unloaded_; }

    // "&Finish": writes the files for the current choices, adds them to
    // the project and unloads the window; a name that is not a C++ name is
    // refused and nothing is written.
    void Finish();
    // Adds a written file to the project (kind 1 implementation, 2 header,
    // 3 form) and announces it to every add-in; without a project nothing
    // happens.
    void AddToProject(const std::wstring& fileName, long kind);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    // A field of the field list: its text, position in the recordset
    // (item data) and check state, as moves keep them.
    struct FieldEntry {
        std::wstring name;
        long position = 0;
        bool checked = true;
    };

    void cmdButton_Click(int index);
    void optWhat_Click(int index);
    void optLayout_Click(int index);
    void cmdBrowseDatabase_Click();
    void cboRecordset_Click();
    void MoveField(int by);
    void cmdChangeMember_Click();
    void cmdChangeCombo_Click();
    void cmdBrowseImplementation_Click();
    void cmdBrowseDefinition_Click();
    void ShowHelp();

    // The checks and work of leaving a step.
    bool OpenChosenDatabase();
    bool LeaveRecordsetStep();
    void LeaveMembersStep();
    void FillRecordsetList();
    void FillFieldList(const std::vector<FieldEntry>& entries, long selected);
    void FillMemberList();
    void FillComboList();
    void ShowComboRow(long row, const clsOneCombo& combo);
    std::optional<std::wstring> MemberTypeFromStore(int daoType, bool makesForm);
    std::vector<DataTypeRow> DataTypeRowsOf(int daoType);
    WhatToMake Making() const;
    GenerationInput GenerationChoices() const;
    std::optional<RecordsetField> RecordsetFieldOf(const std::wstring& recordSource, const std::wstring& name);
    FormLayout LayoutChosen() const;

    velkast::com::ComPtr<IDispatch> documents_;
    velkast::com::ComPtr<IDispatch> project_;
    dao::DBEngine engine_;
    std::unique_ptr<dao::Database> templates_;
    std::unique_ptr<dao::Database> database_;
    ComboCollection combos_;
    std::wstring tableSuffix_;
    std::vector<FieldEntry> fields_;
    std::vector<MemberRow> members_;
    bool unloaded_ = false;

    friend class frmTabuloTest;
};

// Every box of the wizard: an error icon and the title "Velkast Database Wizard".
void WizardBox(const std::wstring& text);
// The text of a value of the template store.
std::wstring StoreText(const StoreValue& value);

} // namespace tabulo
