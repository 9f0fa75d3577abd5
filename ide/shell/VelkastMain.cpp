// The program entry of Velkast.exe: the IDE's start-up, then its message loop.
#include "StartUp.h"

#include "Form.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    velkast::shell::Main(velkast::shell::ArgumentsOf(GetCommandLineW()));
    velkast::forms::RunMessageLoop();
    OleUninitialize();
    return 0;
}
