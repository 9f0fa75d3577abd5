#include "WizardInputCheck.h"

#include "LegalCppName.h"

namespace velkast::codegen {

std::optional<std::wstring> CheckWizardInput(const WizardInputState& input, const NumericReader& readNumber)
{
    switch (input.kind) {
    case WizardInputKind::ComboStrict:
        if (!input.hasSelection)
            return L"You must select a value for variable " + input.name;
        return std::nullopt;
    case WizardInputKind::Name:
        if (input.text.empty())
            return L"You must enter valid name for variable " + input.name;
        // The value is written into generated code as a name, so it must be
        // one there, not merely a name the builder accepts.
        if (!IsLegalCppName(input.text))
            return L"You must enter valid C++ name for variable " + input.name;
        return std::nullopt;
    case WizardInputKind::Integer:
        if (input.text.empty() || !readNumber(input.text))
            return L"You must enter valid number for variable " + input.name;
        return std::nullopt;
    case WizardInputKind::Text:
    case WizardInputKind::File:
    case WizardInputKind::MultiLine:
        if (input.text.empty())
            return L"You must enter valid name for variable " + input.name;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace velkast::codegen
