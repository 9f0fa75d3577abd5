// BrowseFolder: lets the user pick a folder, in the program's own "Choose
// folder" dialog or in the shell's folder browser. The IDE and the builder
// add-in both carry it.
#pragma once

#include <windows.h>

#include <string>

namespace velkast::shell {

class BrowseFolder {
public:
    // The folder chosen in "Choose folder" (szCaption in its title bar when
    // not empty, starting on szInitFolder), ending in a backslash; "" when
    // the user cancelled.
    std::wstring GetFolder(const std::wstring& szCaption, const std::wstring& szInitFolder);
    // The folder chosen in the shell's folder browser, as the shell writes
    // it; "" when the user cancelled.
    std::wstring GetFolder32(HWND hWndOwner, const std::wstring& szTitle);
};

}
