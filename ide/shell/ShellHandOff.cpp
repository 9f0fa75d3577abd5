// The system's own hand-offs.
#include "ShellHandOff.h"

#include <windows.h>
#include <shellapi.h>

namespace velkast::shell {

// Builds one set of replaceable functions on the first call and returns it by reference, so a
// replaced entry serves later callers.
ShellHandOff& ShellHandOffs()
{
    static ShellHandOff handOff{
        [](const std::wstring& target) {
            ShellExecuteW(nullptr, nullptr, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        },
        [] { MessageBeep(MB_OK); },
    };
    return handOff;
}

}
