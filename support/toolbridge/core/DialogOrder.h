// The script order of a resource script's dialogs, put back into the
// compiled resource file windres wrote. windres writes resources sorted by
// type and name, while the resource compiler writes them in script order and
// the resource import pairs the script's dialogs with the compiled ones by
// position. rcfilenames.awk lists the script's DIALOG and DIALOGEX names in
// a side file, one a line: "N " and the number a numbered dialog is stored
// under, or "S " and the upper-cased text a named one is stored under.
#pragma once

#include "CompiledResources.h"

namespace velkast::toolbridge {

// The names of the side file's lines, in order; lines of no known form are
// passed over.
std::vector<ResourceName> ReadDialogOrder(std::string_view sideFile);

// The compiled file with its dialog resources (RT_DIALOG) moved among their
// own places: first those the order names, in its order (each name takes
// the first dialog of that name not yet taken), then the others as windres
// left them. Every other resource keeps its place. Nothing when the bytes
// are not a compiled resource file.
std::optional<std::string> WithDialogsInOrder(std::string_view resFile, const std::vector<ResourceName>& order);

} // namespace velkast::toolbridge
