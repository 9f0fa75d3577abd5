// The dialogs of a resource script as the resource compiler compiles it:
// each DIALOG and DIALOGEX statement of the script (and of the files it
// includes) that lies in a compiled section, in script order, with the
// symbolic identifiers of its controls in template order.
#pragma once

#include "ScriptPreprocessor.h"

#include <string>
#include <vector>

namespace velkast::rescribe {

struct ScriptDialog {
    // The identifier as written, or "DLG_" and the number for a numbered
    // dialog; a quoted name without its quotes.
    std::string name;
    // The name the compiler stores the dialog under: "DLG_" and the number
    // when the identifier is a number, directly or through #define; else
    // its text in upper case.
    std::string compiledName;
    // Each control statement's identifier as written ("IDC_STATIC", "-1").
    std::vector<std::string> controls;
};

std::vector<ScriptDialog> ParseScript(const std::string& scriptPath, const ReadScriptFile& read);

} // namespace velkast::rescribe
