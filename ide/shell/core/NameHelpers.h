// Name and string helpers of the IDE: legal names, trimming and replacing.
#pragma once

#include <string>

namespace velkast::shell {

// Whether sz may name a project or a control; oleName also refuses the
// characters and method names that a COM name cannot carry.
bool IsLegalName(const std::string& sz, bool oleName);

// sz without leading and trailing characters of code 32 or less.
std::string TrimString(const std::string& sz);

// Replaces in sMain every occurrence of sSearch by sReplace, never searching
// inserted text again. An empty sSearch leaves sMain as it is.
void ReplaceInString(std::string& sMain, const std::string& sSearch, const std::string& sReplace);

}
