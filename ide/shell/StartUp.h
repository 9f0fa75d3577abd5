// The life cycle of the IDE: the start-up sequence, the opening of what the
// command line names, and the orderly shut-down.
#pragma once

#include <string>

namespace velkast::documents {
class clsCodeToolbox;
class clsToolbox;
}

namespace velkast::shell {

using documents::clsCodeToolbox;
using documents::clsToolbox;

// Creates the IDE's windows in order, shows the main window and handles the
// command line (the arguments after the program name). A main window closed
// before the start-up is over ends it: nothing more is loaded or shown.
void Main(const std::wstring& commandLine);

// Opens each file the command line names: ".vkp" names as the project, other
// existing files in code windows; no name at all runs frmMain's Start.
void ParseCommandLine(const std::wstring& commandLine);

// The control palette and the snippet toolbox; null outside a run of Main.
clsToolbox* Toolbox();
// The workspace window, made by Main (loaded or not); null outside a run of Main.
class frmProjectEx;
frmProjectEx* Workspace();
clsCodeToolbox* CodeToolbox();

// Unloads and releases the IDE's windows in order.
void UnloadVelkast();

// The arguments of a full process command line, after the program name.
std::wstring ArgumentsOf(const std::wstring& processCommandLine);

}
