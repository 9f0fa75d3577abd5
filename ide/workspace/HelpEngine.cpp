// The system's help viewers.
#include "HelpEngine.h"

#include "SystemFunction.h"

#include <htmlhelp.h>

namespace velkast::workspace {

HelpEngine& HelpEngines()
{
    static HelpEngine engine{
        [](HWND owner, const std::string& file, UINT command, DWORD_PTR data) -> HWND {
            // The viewer's DLL is loaded with the first help shown.
            static const auto htmlHelp = win32::SystemFunction<decltype(HtmlHelpA)>(L"hhctrl.ocx", "HtmlHelpA");
            return htmlHelp ? htmlHelp(owner, file.c_str(), command, data) : nullptr;
        },
        [](HWND owner, const std::string& file, UINT command, ULONG_PTR data) {
            return WinHelpA(owner, file.c_str(), command, data);
        },
    };
    return engine;
}

}
