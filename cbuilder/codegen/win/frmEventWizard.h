// frmEventWizard, the "Event Wizard": asks for the name of an event handler
// that is about to be created and offers code for its body: none, the fixed
// text of a code wizard, or the output of a code wizard run step by step on
// the wizard engine. The event-handler service loads it for one handler,
// calls InitDialog, shows it modally, reads its results and unloads it.
#pragma once

#include "LibraryState.h"
#include "wzControl.h"

#include "Buttons.h"
#include "CheckListBox.h"
#include "Form.h"
#include "GdiObject.h"
#include "ListControls.h"
#include "TextControls.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

// The explanation of the chosen code: a label with a border.
class ExplanationLabel : public velkast::forms::Label {
protected:
    DWORD WindowStyle() const override { return Label::WindowStyle() | WS_BORDER; }
};

class frmEventWizard : public velkast::forms::Form {
public:
    // How InitDialog shows the name: fixed (a window message's handler) or
    // editable with the existing handlers to choose from (a control event).
    static constexpr int fixedNameMode = 1;
    static constexpr int editableNameMode = 2;

    // documents: the IDE's document manager, asked for the current form.
    frmEventWizard(const LibraryState& library, IDispatch* documents);

    velkast::forms::Label lblName;
    // The name box; its list holds the existing handlers the event may be
    // bound to (the event-handler service fills it before InitDialog).
    velkast::forms::ComboBox cmbText;
    velkast::forms::Label txtHandler;
    velkast::forms::Label lblCode;
    velkast::forms::CheckListBox lstCode;
    ExplanationLabel lblExpl;
    velkast::forms::Label lblExisting;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdPrev;
    velkast::forms::CommandButton cmdNext;
    wzControl wz;

    // Results, read after the modal Show returns.
    bool result = false;
    std::string m_textResult;
    std::string m_implementation;
    bool m_AlreadyDefined = false;

    // Prepares the dialog for the proposed name text; loads it first.
    void InitDialog(int mode, const std::string& text);

    void cmbText_Change();
    void cmbText_Click();
    void lstCode_Click();
    void lstCode_ItemCheck(long index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdPrev_Click();
    void cmdNext_Click();
    void wz_NewStep(long StepNumber, long TotalSteps);
    void wz_DataGenerated(const std::wstring& Data, const std::wstring& SourceName);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    // The first page: the name and the code list.
    std::string CodeWizardsFolder() const;
    void FillCodeList();
    bool IsListedHandler(const std::wstring& name) const;
    void CheckName(const std::wstring& name);
    void SelectCodeEntry(long index);
    std::string Explanation(long index) const;
    // A file of a code wizard entry; empty when it cannot be read.
    std::string EntryFile(long index, const char* fileName) const;
    std::string ConfirmedName() const;
    void Confirm();
    // The wizard page.
    void PresentWizard(long entry);
    void ShowWizardPage();
    void SlideEngineOpen();
    void ShowFirstPage();
    void AddControlVariables();
    void AddFormVariables();
    void AddListVariable(const std::wstring& list, long number, const std::wstring& value,
                         const std::wstring& type = {});

    const LibraryState& library_;
    IDispatch* documents_;
    std::string proposedName_;
    // Set while the dialog changes the code list's selection itself.
    bool selecting_ = false;
    velkast::win32::UniqueGdiObject<HFONT> boldFont_;
};

} // namespace cbuilder::codegen
