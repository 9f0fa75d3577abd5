// The project-file type in the shell's class registry: ".vkp" files open in
// this program.
#pragma once

#include <string>

namespace velkast::shell {

// Registers ".vkp" as type "Velkast" ("Velkast project") whose open command
// is the quoted program path followed by the file name; failures are not
// reported.
void CreateAssociation();

// The open command registered for a program at programPath.
std::wstring AssociationOpenCommand(const std::wstring& programPath);

}
