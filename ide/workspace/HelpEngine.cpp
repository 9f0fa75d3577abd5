// The system's help viewers.
#include "HelpEngine.h"

#include <htmlhelp.h>

namespace velkast::workspace {

HelpEngine& HelpEngines()
{
    static HelpEngine engine{
        [](HWND owner, const std::string& file, UINT command, DWORD_PTR data) {
            return HtmlHelpA(owner, file.c_str(), command, data);
        },
        [](HWND owner, const std::string& file, UINT command, ULONG_PTR data) {
            return WinHelpA(owner, file.c_str(), command, data);
        },
    };
    return engine;
}

}
