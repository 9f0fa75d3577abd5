/*
 * Turns an INPUT's TYPE text into an enum value through a fixed table, and answers layout
 * questions about that value. The kind tests work on the enum alone, so the text needs to be read
 * just once.
 */
#include "WizardInputKind.h"

#include <utility>

namespace velkast::codegen {

WizardInputKind ParseWizardInputKind(std::wstring_view type)
{
    static constexpr std::pair<std::wstring_view, WizardInputKind> kinds[] = {
        {L"RADIO", WizardInputKind::Radio},
        {L"CHECKBOX", WizardInputKind::CheckBox},
        {L"LIST_SEL", WizardInputKind::ListSel},
        {L"COMBO_STRICT", WizardInputKind::ComboStrict},
        {L"NAME", WizardInputKind::Name},
        {L"INTEGER", WizardInputKind::Integer},
        {L"TEXT", WizardInputKind::Text},
        {L"MULTILINE", WizardInputKind::MultiLine},
        {L"FILE", WizardInputKind::File},
    };
    // Compares the full text exactly, so "radio" or "TEXT " falls through to Unknown.
    for (const auto& [name, kind] : kinds)
        if (name == type)
            return kind;
    return WizardInputKind::Unknown;
}

bool IsLabelledKind(WizardInputKind kind)
{
    // Unknown is excluded too, so an ignored input gets no label.
    return kind != WizardInputKind::Unknown && kind != WizardInputKind::Radio && kind != WizardInputKind::CheckBox;
}

bool AdvancesByOwnHeight(WizardInputKind kind)
{
    return kind == WizardInputKind::MultiLine || kind == WizardInputKind::ListSel;
}

} // namespace velkast::codegen
