// The wizard engine's check of the step on show: each input's value held to
// its kind's rule and recorded in the description, or the first failing
// input's message.
#include "wzControl.h"

#include "Application.h"

#include "PlatformNumber.h"
#include "WizardInputCheck.h"

namespace cbuilder::codegen {

using velkast::codegen::WizardInputKind;
using velkast::forms::Control;

namespace {

// Gives null for an index that is not loaded, so a stale or wrong CONTROLINDEX reads as having no
// control.
template <typename T>
T* ElementOf(velkast::forms::ControlArray<T>& array, int index)
{
    return array.Contains(index) ? &array[index] : nullptr;
}

} // namespace

// Stops at the first input that fails, so the user sees one message at a time. Inputs before it
// have already been recorded by then. Before any step has been shown step_ is 0, and a description
// that numbers its steps from 1 passes with nothing to check.
bool wzControl::VerifyStep()
{
    for (const XmlNode& input :
         definition_.Select(L"/WIZARD_DATA/USER_INPUT/INPUT[STEP='" + std::to_wstring(step_) + L"']"))
        if (!VerifyInput(input))
            return false;
    return true;
}

// Finds the control again from the array name and index that BuildStepRows wrote into the input.
// This holds only for inputs of the step on show, because the indexes start again at 1 for every
// step.
Control* wzControl::InputControl(const XmlNode& input)
{
    const std::wstring arrayName = input.ChildText(L"CONTROL");
    int index = 0;
    try {
        // An input that has not been shown yet has an empty CONTROLINDEX, for which stoi throws.
        // VerifyInput then passes over that input.
        index = std::stoi(input.ChildText(L"CONTROLINDEX"));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (arrayName == L"txt")
        return ElementOf(txt, index);
    if (arrayName == L"tmt")
        return ElementOf(tmt, index);
    if (arrayName == L"cmb")
        return ElementOf(cmb, index);
    if (arrayName == L"lsel")
        return ElementOf(lsel, index);
    if (arrayName == L"cb")
        return ElementOf(cb, index);
    if (arrayName == L"rb")
        return ElementOf(rb, index);
    if (arrayName == L"selFile")
        return ElementOf(selFile, index);
    return nullptr;
}

// The casts rely on each kind having the control type that CreateInputControl makes for it. A new
// kind must be added in both places.
std::wstring wzControl::ControlText(Control& control, WizardInputKind kind) const
{
    switch (kind) {
    case WizardInputKind::CheckBox:
        // The state is stored as a number, in the form CheckValue reads back when the step is
        // shown again.
        return std::to_wstring(static_cast<int>(static_cast<velkast::forms::CheckBox&>(control).Value()));
    case WizardInputKind::Radio:
        return static_cast<velkast::forms::OptionButton&>(control).Value() ? L"True" : L"False";
    case WizardInputKind::ComboStrict: {
        auto& combo = static_cast<velkast::forms::ComboBox&>(control);
        return combo.ListIndex() >= 0 ? combo.List(combo.ListIndex()) : std::wstring();
    }
    case WizardInputKind::File:
        return static_cast<controls::selectFolderBox&>(control).Text();
    case WizardInputKind::Name:
    case WizardInputKind::Integer:
    case WizardInputKind::Text:
    case WizardInputKind::MultiLine:
        return static_cast<velkast::forms::TextBox&>(control).Text();
    // A ListSel has no single text; VerifyInput hands its choices to RecordListSelection instead.
    default:
        return {};
    }
}

bool wzControl::VerifyInput(const XmlNode& input)
{
    const WizardInputKind kind = velkast::codegen::ParseWizardInputKind(input.ChildText(L"TYPE"));
    // BuildStepRows makes no row for an unknown kind either, so there is nothing to check.
    if (kind == WizardInputKind::Unknown)
        return true;
    Control* control = InputControl(input);
    if (!control)
        return true;
    velkast::codegen::WizardInputState state{kind, input.ChildText(L"NAME"), ControlText(*control, kind), false};
    // An item may have an empty text, so the text alone cannot tell a chosen item from no choice.
    if (kind == WizardInputKind::ComboStrict)
        state.hasSelection = static_cast<velkast::forms::ComboBox&>(*control).ListIndex() >= 0;
    if (std::optional<std::wstring> message = velkast::codegen::CheckWizardInput(state, PlatformNumber)) {
        velkast::forms::MsgBox(*message, velkast::forms::vbCritical, L"Wizard");
        // The focus goes to the failing input, and false keeps GotoStep, Finish and
        // GetVariableValue from going on.
        control->SetFocus();
        return false;
    }
    const XmlNode value = input.SelectSingle(L"VALUE");
    if (!value)
        return true;
    // A list stores elements below VALUE; the other kinds replace its text.
    if (kind == WizardInputKind::ListSel)
        RecordListSelection(static_cast<velkast::forms::CheckListBox&>(*control), value);
    else
        value.SetText(state.text);
    return true;
}

void wzControl::RecordListSelection(velkast::forms::CheckListBox& list, const XmlNode& value)
{
    // The selections of an earlier visit go; text written in VALUE stays.
    for (const XmlNode& element : value.ChildElements())
        value.RemoveChild(element);
    // This also covers a query that cannot be run: FillListItems left such a list empty, so the
    // same query is not tried again below.
    if (list.ListCount() == 0)
        return;
    // Tag holds the full query that filled the list, filter included. Running it again matches
    // rows to variables by place, so row 2 belongs to items[2].
    const std::vector<XmlNode> items = variables_.Select(list.Tag);
    for (long item = 0; item < list.ListCount(); ++item) {
        if (!list.Checked(item))
            continue;
        // Each checked row becomes a SEL element holding the row's text and an ORIGINAL element
        // with a copy of the variable behind it, so style sheets can reach the variable's other
        // fields.
        XmlNode selection = definition_.CreateElement(L"SEL");
        selection.SetText(list.List(item));
        XmlNode original = selection.AppendChild(definition_.CreateElement(L"ORIGINAL"));
        // The variables may have changed since the list was filled; a row with no variable left
        // keeps an empty ORIGINAL.
        if (item < static_cast<long>(items.size()))
            original.AppendChild(items[item].CloneDeep());
        value.AppendChild(selection);
    }
}

} // namespace cbuilder::codegen
