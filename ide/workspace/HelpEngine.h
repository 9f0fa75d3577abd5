// The system's two help viewers as the help commands reach them: HTML Help
// for compiled help files and WinHelp for older ones. One narrow seam, so
// that tests can see the command, owner and record a viewer is handed.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace velkast::workspace {

struct HelpEngine {
    // HtmlHelpA: the viewer's window, null when it opened none.
    std::function<HWND(HWND owner, const std::string& file, UINT command, DWORD_PTR data)> HtmlHelpCall;
    // WinHelpA: whether the viewer took the command.
    std::function<BOOL(HWND owner, const std::string& file, UINT command, ULONG_PTR data)> WinHelpCall;
};

// The IDE's one help engine; by default the system's viewers.
HelpEngine& HelpEngines();

}
