// The life of a program: VelkApplication::Run and its message loops.
#include "VelkApplication.h"

#include "VelkCOMManager.h"
#include "VelkWindow.h"

namespace {

const char ApplicationCaption[] = "Application";

} // namespace

// One message through pre-translation, the accelerators and dispatch;
// FALSE when GetMessage ends the loop.
BOOL VelkApplication::PumpMessage(MSG& msg, BOOL bUseAccelerators)
{
    if (GetMessageA(&msg, 0, 0, 0) <= 0)
        return FALSE;
    if (PreTranslateMessage(&msg))
        return TRUE;
    if (bUseAccelerators && m_hAccel && TranslateAcceleratorA(m_hMainWnd, m_hAccel, &msg))
        return TRUE;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return TRUE;
}

int VelkApplication::Run(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    m_hInstance = hInstance;
    if (lpCmdLine)
        m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;
    m_pMainWindow = 0;
    m_hMainWnd = 0;

    if (!StartCOMManager(FALSE)) {
        MessageBoxA(0, "Can not start COM manager of the app\r\nApplication will terminate!", ApplicationCaption,
                    MB_ICONHAND);
        return -1;
    }
    if (m_nStartMode == StartRegister || m_nStartMode == StartUnregister) {
        ExitInstance();
        return 0;
    }
    StartWindowClass();
    m_pMainWindow = 0;
    InitInstance();
    if (m_pMainWindow)
        m_hMainWnd = m_pMainWindow->m_hWnd;

    if (IsWindow(m_hMainWnd))
        return RunMainWindowLoop();
    if (m_nStartMode == StartByCOM)
        RunForCOMClients();
    ExitInstance();
    return 0;
}

// Runs while the main window lives; closing it while COM clients still hold
// the server asks whether to end. Answers the exit code.
int VelkApplication::RunMainWindowLoop()
{
    MSG msg;
    msg.wParam = 0;
    bool bQuit = false;
    while (IsWindow(m_hMainWnd)) {
        if (!PumpMessage(msg, TRUE)) {
            bQuit = true;
            break;
        }
    }
    if (!bQuit && !CanUnload() &&
        MessageBoxA(0, "OLE Clients are still accessing this program. Terminate anyway?", ApplicationCaption,
                    MB_YESNO | MB_ICONEXCLAMATION) == IDNO) {
        while (!CanUnload() && PumpMessage(msg, FALSE)) {
        }
    }
    const int nExitCode = static_cast<int>(msg.wParam);
    ExitInstance();
    return nExitCode;
}

// A server started by COM without a window: it waits for its first client,
// then serves until no client holds it and no window stored in m_hMainWnd
// lives.
void VelkApplication::RunForCOMClients()
{
    if (!m_pCOMManager)
        return;
    MSG msg;
    while (m_pCOMManager->m_nLockCount < 1 && PumpMessage(msg, FALSE)) {
    }
    while ((!CanUnload() || IsWindow(m_hMainWnd)) && PumpMessage(msg, FALSE)) {
    }
}
