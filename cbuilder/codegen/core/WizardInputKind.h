// The kinds of input a wizard step shows, read from an INPUT's TYPE (the
// names are case-sensitive; any other text is an input the engine ignores).
#pragma once

#include <string_view>

namespace velkast::codegen {

enum class WizardInputKind {
    Unknown,
    Radio,       // "RADIO"
    CheckBox,    // "CHECKBOX"
    ListSel,     // "LIST_SEL"
    ComboStrict, // "COMBO_STRICT"
    Name,        // "NAME"
    Integer,     // "INTEGER"
    Text,        // "TEXT"
    MultiLine,   // "MULTILINE"
    File,        // "FILE"
};

WizardInputKind ParseWizardInputKind(std::wstring_view type);
// Kinds shown with a label before the control (all but option and check boxes).
bool IsLabelledKind(WizardInputKind kind);
// Kinds whose next row starts below the control's own height rather than
// one row lower.
bool AdvancesByOwnHeight(WizardInputKind kind);

} // namespace velkast::codegen
