// The C list that Rescribe.dll hands out for a parsed script, built from the
// parser's dialogs and freed again as a whole.
#pragma once

#include "RcScriptParser.h"
#include "Rescribe.h"

#include <vector>

namespace velkast::rescribe {

// The list of the dialogs, or 0 for none; RemoveTree frees it.
RescribeNode* BuildTree(const std::vector<ScriptDialog>& dialogs);

// The bytes of a file on disk; nothing when it cannot be read.
std::optional<std::string> ReadFileFromDisk(const std::string& path);

} // namespace velkast::rescribe
