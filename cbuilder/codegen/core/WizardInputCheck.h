// The check of one input when its step is left: the message to show, or
// nothing when the value may be recorded. The numeric test is handed in, so
// the engine can use the platform's own reading of numbers.
#pragma once

#include "NumericReader.h"
#include "WizardInputKind.h"

#include <optional>
#include <string>
#include <string_view>

namespace velkast::codegen {

struct WizardInputState {
    WizardInputKind kind = WizardInputKind::Unknown;
    std::wstring name; // NAME as written (quoted in the messages)
    std::wstring text; // the control's text
    bool hasSelection = false; // COMBO_STRICT: an item is chosen
};

std::optional<std::wstring> CheckWizardInput(const WizardInputState& input, const NumericReader& readNumber);

} // namespace velkast::codegen
