// The condition of #if and #elif, evaluated as the resource compiler's
// preprocessor does for the symbols seen: defined (with or without
// parentheses), !, && and ||, the comparisons, parentheses and numbers. A
// symbol stands for its value; one not defined, or defined with parameters,
// for 0.
#pragma once

#include "ScriptMacros.h"

#include <string_view>

namespace velkast::rescribe {

// Whether the condition holds; a condition it cannot read does not.
bool ConditionHolds(std::string_view condition, const ScriptMacros& macros);

} // namespace velkast::rescribe
