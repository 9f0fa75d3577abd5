// The program entry of Tracewin.exe. "/RegServer" and "/UnregServer" (in
// any of their spellings) register and unregister the IO class and end;
// "-Embedding" is COM starting the program for a client. The program runs
// while its window is loaded or a client holds an IO object.
#include "TracewinClasses.h"
#include "mdlMain.h"

#include "Form.h"
#include "LocalServer.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    namespace com = velkast::com;
    const com::StartMode mode = com::StartModeOf(commandLine ? commandLine : L"");
    if (const std::optional<int> code = com::RunRegistrationSwitch(mode, tracewin::TracewinClasses()))
        return *code;
    if (FAILED(OleInitialize(nullptr)))
        return 1;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    int result = 0;
    {
        com::LocalClassObjects classObjects;
        // Started by the user, the window works all the same when COM
        // refuses the class; started by COM, there is nothing to do without it.
        if (FAILED(classObjects.Register(tracewin::TracewinClasses())) && mode == com::StartMode::Automation) {
            result = 1;
        } else {
            tracewin::Main(mode == com::StartMode::Automation);
            com::LocalServerLifetime lifetime(mode);
            velkast::forms::RunMessageLoop([&] { return lifetime.KeepsRunning(!velkast::forms::Forms().empty()); });
        }
    }
    tracewin::Terminate();
    OleUninitialize();
    return result;
}
