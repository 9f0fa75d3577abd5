// The program entry of Tabulo.exe. "/RegServer" and "/UnregServer" (in any
// of their spellings) register and unregister the Wizard class and end;
// "-Embedding" is COM starting the program for the IDE, and the start
// returns at once to serve the class. Started by the user, the program
// opens the wizard with no project and ends when it closes.
#include "TabuloClasses.h"
#include "frmTabulo.h"

#include "Form.h"
#include "LocalServer.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <memory>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    namespace com = velkast::com;
    const com::StartMode mode = com::StartModeOf(commandLine ? commandLine : L"");
    if (const std::optional<int> code = com::RunRegistrationSwitch(mode, tabulo::TabuloClasses()))
        return *code;
    if (FAILED(OleInitialize(nullptr)))
        return 1;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    int result = 0;
    {
        com::LocalClassObjects classObjects;
        const bool automation = mode == com::StartMode::Automation;
        if (FAILED(classObjects.Register(tabulo::TabuloClasses())) && automation) {
            result = 1;
        } else {
            std::unique_ptr<tabulo::frmTabulo> wizard;
            if (!automation) {
                wizard = std::make_unique<tabulo::frmTabulo>();
                wizard->InitDialog(nullptr, nullptr);
                wizard->Show();
            }
            com::LocalServerLifetime lifetime(mode);
            velkast::forms::RunMessageLoop([&] { return lifetime.KeepsRunning(!velkast::forms::Forms().empty()); });
        }
    }
    OleUninitialize();
    return result;
}
