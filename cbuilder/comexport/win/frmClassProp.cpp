// The class properties dialog.
#include "frmClassProp.h"

#include "HelpContexts.h"
#include "frmInsertGUID.h"

#include "ComExportTag.h"
#include "clsOLEClass.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"
#include "UtilsPaths.h"
#include "UtilsProjectSettings.h"

#include "LegalCppName.h"

#include "FormPlacement.h"

namespace cbuilder::comexport {

namespace {

// Edits the COM names, instancing and GUIDs of one class on two tab pages. InitDialog copies the
// class's values into the controls, and each edit compares the controls with the class again to
// set the caption and the Save button. Save checks the external name first, then writes the values
// to the class, the application GUID to the project settings and the class data to the project.
// The class is held by pointer, so it must outlive the dialog.
constexpr const wchar_t* InstancingNames[] = {L"Private", L"Public not creatable", L"Public single instance",
                                              L"Public multiple instance"};
constexpr wchar_t PlainCaption[] = L"Class properties";

} // namespace

frmClassProp::frmClassProp(LibraryState& library)
    : Form(L"frmClassProp", velkast::forms::FormDesign{PlainCaption, 0, 0, 5760, 4215, velkast::forms::vbFixedDialog, false,
                                                       velkast::forms::vbTwips, false}),
      library_(library)
{
    HelpContextID = ClassWizHelpContext;
    tbsProperties.ToolTips = true;
    cmbInstancing.Style = velkast::forms::vbComboDropdownList;
    // The boxes cannot be typed in; a new GUID comes in through the "..." button beside each one.
    for (velkast::forms::TextBox* box : guidBoxes_)
        box->Locked = true;
    cmdSave.Default = true;
    cmdClose.Cancel = true;
    tbsProperties.Click = [this] { tbsProperties_Click(); };
    // The order must match guidBoxes_, because the position is all that links a button to its box:
    // index 2 is cmdDispatchGUID here and txtDispatchGUID there.
    const std::array<velkast::forms::CommandButton*, 4> buttons{&cmdAppGUID, &cmdCoClassGUID, &cmdDispatchGUID,
                                                                &cmdSinkGUID};
    // The index is captured by value, so each handler keeps its own number after the loop ends.
    for (int index = 0; index < 4; ++index)
        buttons[index]->Click = [this, index] { cmdGUID_Click(index); };
    for (velkast::forms::TextBox* box : {&txtExternName, &txtAppGUID, &txtCoClassGUID, &txtDispatchGUID, &txtSinkGUID}) {
        box->Change = [this] { ShowChangeState(); };
        // Selects the whole text on focus; 1024 is simply more than a GUID's length, so the box
        // can be copied at once.
        box->GotFocus = [box] { box->SetSelection(0, 1024); };
    }
    cmbInstancing.Click = [this] { ShowChangeState(); };
    cmdSave.Click = [this] { win::RunHandler(library_, "frmClassProp", "cmdSave_Click", [&] { cmdSave_Click(); }); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmClassProp::Layout()
{
    // Both picture boxes have the same place and size, since they are the pages of the tab strip
    // and one is visible at a time.
    std::vector<velkast::forms::ControlLayout> layout = {
        {&tbsProperties, L"tbsProperties", L"", 120, 120, 5415, 2895},
        {&picGeneral, L"picGeneral", L"", 240, 540, 5175, 2355},
        {&lblCppNameTitle, L"lblCppNameTitle", L"C++ name:", 120, 210, 1575, 255, &picGeneral},
        {&lblCppName, L"lblCppName", L"", 1800, 210, 3255, 255, &picGeneral},
        {&lblExternName, L"lblExternName", L"&External name:", 120, 630, 1575, 255, &picGeneral},
        {&txtExternName, L"txtExternName", L"", 1800, 600, 3255, 300, &picGeneral},
        {&lblInstancing, L"lblInstancing", L"&Instancing:", 120, 1050, 1575, 255, &picGeneral},
        {&cmbInstancing, L"cmbInstancing", L"", 1800, 1020, 3255, 1500, &picGeneral},
        {&picGUIDs, L"picGUIDs", L"", 240, 540, 5175, 2355}};
    const struct {
        velkast::forms::Label* label;
        const wchar_t* labelName;
        const wchar_t* caption;
        velkast::forms::TextBox* box;
        const wchar_t* boxName;
        velkast::forms::CommandButton* button;
        const wchar_t* buttonName;
    } rows[] = {
        {&lblAppGUID, L"lblAppGUID", L"&Application GUID:", &txtAppGUID, L"txtAppGUID", &cmdAppGUID, L"cmdAppGUID"},
        {&lblCoClassGUID, L"lblCoClassGUID", L"&CoClass GUID:", &txtCoClassGUID, L"txtCoClassGUID", &cmdCoClassGUID,
         L"cmdCoClassGUID"},
        {&lblDispatchGUID, L"lblDispatchGUID", L"&Dispatch GUID:", &txtDispatchGUID, L"txtDispatchGUID",
         &cmdDispatchGUID, L"cmdDispatchGUID"},
        {&lblSinkGUID, L"lblSinkGUID", L"&Event sink GUID:", &txtSinkGUID, L"txtSinkGUID", &cmdSinkGUID,
         L"cmdSinkGUID"}};
    // The rows are 450 twips apart, with labels at 210, 660, 1110 and 1560. Boxes and buttons sit
    // 30 higher than their label; the last ones end at 1560 - 30 + 300 = 1830, inside the page's
    // height of 2355.
    double top = 210;
    for (const auto& row : rows) {
        layout.push_back({row.label, row.labelName, row.caption, 120, top, 1575, 255, &picGUIDs});
        layout.push_back({row.box, row.boxName, L"", 1800, top - 30, 2835, 300, &picGUIDs});
        layout.push_back({row.button, row.buttonName, L"...", 4710, top - 30, 375, 300, &picGUIDs});
        top += 450;
    }
    layout.push_back({&cmdSave, L"cmdSave", L"Save", 1860, 3240, 1155, 375});
    layout.push_back({&cmdClose, L"cmdClose", L"Close", 3120, 3240, 1155, 375});
    layout.push_back({&cmdHelp, L"cmdHelp", L"Help", 4380, 3240, 1155, 375});
    return layout;
}

void frmClassProp::Form_Load()
{
    tbsProperties.AddTab(L"General", L"General").Tag = L"General properties of the class";
    tbsProperties.AddTab(L"GUIDs", L"GUIDs").Tag = L"Guids used by the class and by the system";
    // The row number is the value stored as the class's Scope, so the order of the names must not
    // change: row 3, "Public multiple instance", is saved as 3.
    for (const wchar_t* name : InstancingNames)
        cmbInstancing.AddItem(name);
    velkast::forms::PlaceOnDisplayArea(tbsProperties, picGeneral);
    velkast::forms::PlaceOnDisplayArea(tbsProperties, picGUIDs);
    picGUIDs.SetVisible(false);
}

LRESULT frmClassProp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tab strip asks for its tooltip text by notification, and the answer is the Tag given to
    // each tab in Form_Load.
    if (message == WM_NOTIFY && velkast::forms::AnswerTabToolTipFromTag(tbsProperties, lParam))
        return 0;
    return Form::WindowProc(message, wParam, lParam);
}

void frmClassProp::InitDialog(clsOLEClass& cls)
{
    // Loading comes first because Form_Load fills the instancing list, from which a row is chosen
    // below.
    Load();
    velkast::forms::CentreOnScreen(*this);
    cls_ = &cls;
    lblCppName.SetCaption(win::Wide(cls.Name));
    txtExternName.SetText(win::Wide(cls.ExternName));
    txtCoClassGUID.SetText(win::Wide(cls.ClassGUID));
    txtDispatchGUID.SetText(win::Wide(cls.OutGUID));
    txtSinkGUID.SetText(win::Wide(cls.SinkGUID));
    loadedAppGUID_ = GetINILine(library_, "COM", "AppGUID", "");
    // A project without an application GUID gets one here, written to its settings at once, so it
    // stays even if the dialog is closed without Save.
    if (loadedAppGUID_.empty()) {
        loadedAppGUID_ = library_.file->CreateNewIID();
        SaveINILine(library_, "COM", "AppGUID", loadedAppGUID_);
    }
    txtAppGUID.SetText(win::Wide(loadedAppGUID_));
    // A Scope outside the list's rows selects nothing, and the list keeps the state it had.
    if (cls.Scope >= 0 && cls.Scope < cmbInstancing.ListCount())
        cmbInstancing.SetListIndex(cls.Scope);
    // A class not exported yet: what it is likely to be exported as.
    if (cls.ExternName.empty() && cmbInstancing.ListIndex() == CLASS_PRIVATE) {
        // The proposal goes into the controls and not into the class, so the two differ and Save
        // is enabled from the start.
        txtExternName.SetText(win::Wide(cls.Name));
        cmbInstancing.SetListIndex(CLASS_MULTIPLE);
    }
    // Filling the controls can raise change events while some of them still hold old values; this
    // last call settles the caption and the button.
    ShowChangeState();
}

bool frmClassProp::Changed() const
{
    if (!cls_)
        return false;
    // The texts are compared after the same conversion that Save uses, so values just saved
    // compare as equal.
    return win::Ansi(txtExternName.Text()) != cls_->ExternName || cmbInstancing.ListIndex() != cls_->Scope ||
           win::Ansi(txtAppGUID.Text()) != loadedAppGUID_ || win::Ansi(txtCoClassGUID.Text()) != cls_->ClassGUID ||
           win::Ansi(txtDispatchGUID.Text()) != cls_->OutGUID || win::Ansi(txtSinkGUID.Text()) != cls_->SinkGUID;
}

void frmClassProp::ShowChangeState()
{
    const bool changed = Changed();
    SetCaption(changed ? std::wstring(PlainCaption) + L" *" : PlainCaption);
    cmdSave.SetEnabled(changed);
}

void frmClassProp::tbsProperties_Click()
{
    // Tabs count from 1, so 1 is "General"; with another tab or none selected the GUID page is
    // shown.
    const bool general = tbsProperties.SelectedItem() && tbsProperties.SelectedItem()->Index() == 1;
    picGeneral.SetVisible(general);
    picGUIDs.SetVisible(!general);
}

void frmClassProp::cmdGUID_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(guidBoxes_.size())) {
        MessageBeep(MB_OK);
        return;
    }
    frmInsertGUID guid(library_);
    // The dialog works on the box itself, so a text it puts there raises Change and updates the
    // Save button as other edits do.
    guid.InitDialog(*guidBoxes_[index]);
    guid.Show(true);
    guid.Unload();
}

// The external name becomes the name of the class's interfaces and
// coclass in the type library and of the classes in the generated C++, so
// it must be a legal C++ name.
void frmClassProp::cmdSave_Click()
{
    const std::string externName = win::Ansi(txtExternName.Text());
    // Both tests must pass before anything is written; a refused name leaves the class as it was
    // and the dialog open.
    if (!IsLegalName(externName, true) || !velkast::codegen::IsLegalCppName(externName)) {
        library_.ShowMessage("Invalid OLE name for the class!", MessageIcon::critical);
        return;
    }
    cls_->ExternName = externName;
    cls_->Scope = cmbInstancing.ListIndex();
    cls_->ClassGUID = win::Ansi(txtCoClassGUID.Text());
    cls_->OutGUID = win::Ansi(txtDispatchGUID.Text());
    cls_->SinkGUID = win::Ansi(txtSinkGUID.Text());
    SaveINILine(library_, "COM", "AppGUID", win::Ansi(txtAppGUID.Text()));
    cls_->SaveClassData();
    // The definition file is preferred and the implementation file is the fallback; with neither,
    // no file is touched.
    const std::shared_ptr<ProjectFile>& touched = cls_->fileDef ? cls_->fileDef : cls_->fileImpl;
    if (touched)
        library_.file->Touch(touched->FileName());
    library_.projectTree->Save();
    Unload();
}

void frmClassProp::cmdClose_Click()
{
    Unload();
}

void frmClassProp::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
