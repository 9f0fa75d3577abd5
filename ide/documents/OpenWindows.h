// The document windows the manager and the designer list find: the loaded
// MDI children of one kind, and the one that shows a file.
#pragma once

#include "FileHelpers.h"

#include "Form.h"

#include <string>
#include <vector>

namespace velkast::documents {

// The loaded MDI children that kindOf accepts, in the program's window order.
template <class Window>
std::vector<Window*> LoadedWindows(Window* (*kindOf)(forms::Form*))
{
    std::vector<Window*> windows;
    for (forms::Form* form : forms::Forms()) {
        if (Window* window = form->IsMDIChild() ? kindOf(form) : nullptr)
            windows.push_back(window);
    }
    return windows;
}

// The first of them whose file (fileOf) is sFile, full names compared in
// upper case; null for none. Errors are ignored.
template <class Window, class FileOf>
Window* FindWindowOfFile(const std::wstring& sFile, Window* (*kindOf)(forms::Form*), FileOf fileOf)
{
    try {
        const std::wstring key = shell::GetFullFileName(sFile);
        for (Window* window : LoadedWindows(kindOf)) {
            if (shell::GetFullFileName(fileOf(*window)) == key)
                return window;
        }
    } catch (...) {
        // A name that cannot be resolved shows in no window.
    }
    return nullptr;
}

}
