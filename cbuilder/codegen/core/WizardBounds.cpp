#include "WizardBounds.h"

#include "NumericText.h"

#include <string>

namespace velkast::codegen {

std::int32_t ReadWizardBound(std::wstring_view text)
{
    // Only ASCII can be part of a number; anything else ends it.
    std::string narrow;
    for (wchar_t c : text)
        narrow += (c > 0 && c < 128) ? static_cast<char>(c) : '\x7f';
    return cbuilder::LeadingNumberToInt32(narrow);
}

} // namespace velkast::codegen
