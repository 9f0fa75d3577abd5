// The loop bounds of a wizard's output records: the number at the start of
// the expanded LBOUND or UBOUND text, rounded; 0 when none stands there.
#pragma once

#include <cstdint>
#include <string_view>

namespace velkast::codegen {

std::int32_t ReadWizardBound(std::wstring_view text);

} // namespace velkast::codegen
