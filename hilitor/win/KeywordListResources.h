// The built-in keyword lists as the control reads them: "ID_TEXTFILE"
// resources of its own module, by number.
#pragma once

#include "LanguageSetup.h"

#include <windows.h>

namespace velkast::hilitor {

// Finds the list text in the module's resources, up to its terminating NUL.
KeywordListSource ResourceKeywordListSource(HMODULE module);

}  // namespace velkast::hilitor
