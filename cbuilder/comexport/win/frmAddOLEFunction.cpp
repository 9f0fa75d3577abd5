// The COM member dialog.
#include "frmAddOLEFunction.h"

#include "ClassWizPictures.h"
#include "HelpContexts.h"
#include "frmAddOLEParam.h"

#include "clsOLEParams.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"

#include "FormPlacement.h"

namespace cbuilder::comexport {

namespace {

// The standard dispatch ids offered for each kind of member.
constexpr std::uint32_t MethodIds = 6200;
constexpr std::uint32_t PropertyIds = 6000;
constexpr std::uint32_t EventIds = 6400;

// The dialog's full height, with the property frame, and the height that
// cuts the frame off for methods and events.
constexpr double FullHeight = 6090;
constexpr double ShortHeight = 4650;

} // namespace

frmAddOLEFunction::frmAddOLEFunction(const LibraryState& library, const clsOLEParams& types)
    : Form(L"frmAddOLEFunction", velkast::forms::FormDesign{L"Add OLE Method", 0, 0, 5925, FullHeight,
                                                            velkast::forms::vbFixedDialog, false,
                                                            velkast::forms::vbTwips, false}),
      library_(library),
      types_(types)
{
    HelpContextID = ClassWizHelpContext;
    txtVarType.Style = velkast::forms::vbComboDropdownList;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdAddParam.SetPicture(ParameterButtonPicture(ParameterButton::add));
    cmdDeleteParam.SetPicture(ParameterButtonPicture(ParameterButton::remove));
    cmdParamUp.SetPicture(ParameterButtonPicture(ParameterButton::up));
    cmdParamDown.SetPicture(ParameterButtonPicture(ParameterButton::down));
    cmdAddParam.Click = [this] { cmdAddParam_Click(); };
    cmdDeleteParam.Click = [this] { cmdDeleteParam_Click(); };
    cmdParamUp.Click = [this] { cmdParamUp_Click(); };
    cmdParamDown.Click = [this] { cmdParamDown_Click(); };
    chkSet.Click = [this] { chkSet_Click(); };
    chkSetRef.Click = [this] { chkSetRef_Click(); };
    cmdOK.Click = [this] { win::RunHandler(library_, "frmAddOLEFunction", "cmdOK_Click", [&] { cmdOK_Click(); }); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmAddOLEFunction::Layout()
{
    return {{&lblName, L"lblName", L"Method &Name:", 120, 120, 3855, 255},
            {&txtVarDeclaration, L"txtVarDeclaration", L"", 120, 360, 3855, 300},
            {&lblType, L"lblType", L"Method &Returns:", 120, 780, 3855, 255},
            {&txtVarType, L"txtVarType", L"", 120, 1020, 3855, 2400},
            {&lblDispID, L"lblDispID", L"&DispID:", 120, 1440, 3855, 255},
            {&cmbDispID, L"cmbDispID", L"", 120, 1680, 3855, 2400},
            {&lblParams, L"lblParams", L"&Parameters:", 120, 2100, 3855, 255},
            {&lbParams, L"lbParams", L"", 120, 2340, 3375, 1695},
            {&cmdAddParam, L"cmdAddParam", L"", 3600, 2340, 375, 375},
            {&cmdDeleteParam, L"cmdDeleteParam", L"", 3600, 2780, 375, 375},
            {&cmdParamUp, L"cmdParamUp", L"", 3600, 3220, 375, 375},
            {&cmdParamDown, L"cmdParamDown", L"", 3600, 3660, 375, 375},
            {&cmdOK, L"cmdOK", L"OK", 4200, 360, 1545, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4200, 840, 1545, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 4200, 1320, 1545, 375},
            {&fraProperty, L"fraProperty", L"Property &Type:", 120, 4320, 5625, 1215},
            {&chkGet, L"chkGet", L"&Get function", 240, 300, 2535, 255, &fraProperty},
            {&chkSet, L"chkSet", L"Set &function", 240, 600, 2535, 255, &fraProperty},
            {&chkSetRef, L"chkSetRef", L"S&et Ref function", 240, 900, 2535, 255, &fraProperty},
            {&chkVariable, L"chkVariable", L"Create &member variable", 2880, 300, 2625, 255, &fraProperty}};
}

void frmAddOLEFunction::InitDialog(const std::string& clsName, WhatToAdd whatToAdd)
{
    Load();
    whatToAdd_ = whatToAdd;
    FnImplementDetails_PropSet.clear();
    FnImplementDetails.clear();
    VarType.clear();
    varName.clear();
    cmdAddParam.SetToolTipText(L"Add parameter");
    cmdDeleteParam.SetToolTipText(L"Delete parameter");
    cmdParamUp.SetToolTipText(L"Move parameter up");
    cmdParamDown.SetToolTipText(L"Move parameter down");
    switch (whatToAdd) {
    case ADD_PROPERTY:
        Move(Left(), Top(), Width(), FullHeight);
        velkast::forms::CentreOnScreen(*this);
        SetCaption(win::Wide("Add property to class " + clsName));
        chkGet.SetValue(velkast::forms::vbChecked);
        chkSet.SetValue(velkast::forms::vbChecked);
        chkVariable.SetValue(velkast::forms::vbChecked);
        lblType.SetCaption(L"P&roperty Type:");
        lblName.SetCaption(L"Property &name:");
        SetTypes(types_.FillComboWithRetValues(false));
        break;
    case ADD_EVENT:
        lblName.SetCaption(L"Event &name:");
        lblType.SetCaption(L"Event &Returns:");
        Move(Left(), Top(), Width(), ShortHeight);
        velkast::forms::CentreOnScreen(*this);
        SetCaption(win::Wide("Add event to class " + clsName));
        SetTypes({"void"});
        break;
    case ADD_METHOD:
        lblType.SetCaption(L"Method &Returns:");
        lblName.SetCaption(L"Method &name:");
        Move(Left(), Top(), Width(), ShortHeight);
        velkast::forms::CentreOnScreen(*this);
        SetCaption(win::Wide("Add method to class " + clsName));
        SetTypes(types_.FillComboWithRetValues(true));
        break;
    }
    FillDispIdList(whatToAdd == ADD_PROPERTY ? PropertyIds : whatToAdd == ADD_EVENT ? EventIds : MethodIds);
    result = false;
    txtVarType.SetListIndex(0);
    txtVarDeclaration.SetText(L"");
}

void frmAddOLEFunction::SetTypes(const std::vector<std::string>& types)
{
    txtVarType.Clear();
    for (const std::string& type : types)
        txtVarType.AddItem(win::Wide(type));
}

// "<auto-generated>" first, then the standard ids from the string table up
// to the first missing string.
void frmAddOLEFunction::FillDispIdList(std::uint32_t firstId)
{
    cmbDispID.Clear();
    cmbDispID.SetItemData(cmbDispID.AddItem(L"<auto-generated>"), -1);
    for (std::uint32_t id = firstId;; ++id) {
        const std::optional<std::string> entry = library_.os->LoadStringResource(id);
        if (!entry)
            break;
        const std::size_t bar = entry->find('|');
        const long item = cmbDispID.AddItem(win::Wide(entry->substr(0, bar)));
        cmbDispID.SetItemData(item, bar == std::string::npos ? 0 : std::atol(entry->c_str() + bar + 1));
    }
    cmbDispID.SetListIndex(0);
}

void frmAddOLEFunction::cmdAddParam_Click()
{
    frmAddOLEParam parameter(library_, types_);
    parameter.InitDialog();
    if (parameter.result) {
        lbParams.AddItem(win::Wide(parameter.ParamType + " " + parameter.ParamName));
        lbParams.SetFocus();
    }
    parameter.Unload();
}

void frmAddOLEFunction::cmdDeleteParam_Click()
{
    if (lbParams.ListIndex() >= 0)
        lbParams.RemoveItem(lbParams.ListIndex());
    lbParams.SetFocus();
}

void frmAddOLEFunction::SwapParameters(long first, long second)
{
    const std::wstring line = lbParams.List(first);
    lbParams.SetList(first, lbParams.List(second));
    lbParams.SetList(second, line);
}

void frmAddOLEFunction::cmdParamUp_Click()
{
    const long selected = lbParams.ListIndex();
    if (selected <= 0)
        return;
    SwapParameters(selected - 1, selected);
    lbParams.SetListIndex(selected - 1);
}

void frmAddOLEFunction::cmdParamDown_Click()
{
    const long selected = lbParams.ListIndex();
    if (selected < 0 || selected >= lbParams.ListCount() - 1)
        return;
    SwapParameters(selected, selected + 1);
    lbParams.SetListIndex(selected + 1);
}

// A property is put either by value or by reference.
void frmAddOLEFunction::chkSet_Click()
{
    if (chkSet.Value() == velkast::forms::vbChecked)
        chkSetRef.SetValue(velkast::forms::vbUnchecked);
}

void frmAddOLEFunction::chkSetRef_Click()
{
    if (chkSetRef.Value() == velkast::forms::vbChecked)
        chkSet.SetValue(velkast::forms::vbUnchecked);
}

OLEMemberFields frmAddOLEFunction::Fields() const
{
    OLEMemberFields fields;
    fields.whatToAdd = whatToAdd_;
    fields.name = win::Ansi(txtVarDeclaration.Text());
    if (txtVarType.ListIndex() >= 0)
        fields.type = win::Ansi(txtVarType.List(txtVarType.ListIndex()));
    for (long line = 0; line < lbParams.ListCount(); ++line)
        fields.paramLines.push_back(win::Ansi(lbParams.List(line)));
    fields.dispIdText = win::Ansi(cmbDispID.Text());
    if (cmbDispID.ListIndex() >= 0)
        fields.selectedDispId = static_cast<std::int32_t>(cmbDispID.ItemData(cmbDispID.ListIndex()));
    fields.getFunction = chkGet.Value() == velkast::forms::vbChecked;
    fields.setFunction = chkSet.Value() == velkast::forms::vbChecked;
    fields.setRefFunction = chkSetRef.Value() == velkast::forms::vbChecked;
    fields.memberVariable = chkVariable.Value() == velkast::forms::vbChecked;
    return fields;
}

void frmAddOLEFunction::TakeTexts(const OLEMemberTexts& texts)
{
    m_FnName = texts.m_FnName;
    m_dispid = texts.m_dispid;
    FnType = texts.FnType;
    FnDeclaration = texts.FnDeclaration;
    FnScope = 1;
    FnType_PropSet = texts.FnType_PropSet;
    FnDeclaration_PropSet = texts.FnDeclaration_PropSet;
    FnImplementDetails = texts.FnImplementDetails;
    FnImplementDetails_PropSet = texts.FnImplementDetails_PropSet;
    VarType = texts.VarType;
    varName = texts.varName;
    m_eventImplementation = texts.m_eventImplementation;
}

void frmAddOLEFunction::cmdOK_Click()
{
    const OLEMemberTexts texts = ComposeOLEMember(Fields(), types_, *library_.file);
    if (!texts.refusal.empty()) {
        library_.ShowMessage(texts.refusal, texts.refusalIcon);
        return;
    }
    TakeTexts(texts);
    result = true;
    Hide();
}

void frmAddOLEFunction::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmAddOLEFunction::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    Cancel = 1;
    cmdCancel_Click();
}

void frmAddOLEFunction::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
