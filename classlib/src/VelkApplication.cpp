/*
 * Carries a program or DLL from start to end around one current application object, which GetApp
 * returns. The constructor initialises OLE and fills vtMissing; StartWindowClass then registers
 * the window class, and StartCOMManager reads the command line to choose between registering,
 * unregistering and serving the classes of GetClassTable. DllEntry runs these steps in that order
 * for a DLL, after setting the instance handle and command line they read. ExitInstance takes down
 * the COM manager and the main window, then deletes the object itself.
 */
#include "VelkApplication.h"

#include "VelkCOMManager.h"
#include "VelkWindow.h"

#include <string.h>

// Stands for an omitted optional argument in automation calls; it has that value only once an
// application object has been constructed.
VARIANT vtMissing;

namespace {

VelkApplication* g_pApplication = 0;
// Nonzero once the class is registered. A failed registration leaves 0, so the next
// RegisterWindowClass tries again.
ATOM g_atomWindowClass = 0;
char g_szEmptyCommandLine[1] = "";

const char WindowClassName[] = "VelkWindowClass";

struct CommandLineSwitch
{
    const char* pszText;
    int nStartMode;
};

// Each text is compared with the whole command line: a switch followed by
// anything else is a normal start.
const CommandLineSwitch CommandLineSwitches[] = {
    {"/regserver", VelkApplication::StartRegister},     {"-regserver", VelkApplication::StartRegister},
    {"regserver", VelkApplication::StartRegister},      {"/register", VelkApplication::StartRegister},
    {"-register", VelkApplication::StartRegister},      {"register", VelkApplication::StartRegister},
    {"/unregserver", VelkApplication::StartUnregister}, {"-unregserver", VelkApplication::StartUnregister},
    {"unregserver", VelkApplication::StartUnregister},  {"/unregister", VelkApplication::StartUnregister},
    {"-unregister", VelkApplication::StartUnregister},  {"unregister", VelkApplication::StartUnregister},
    {"automation", VelkApplication::StartByCOM},        {"-embedding", VelkApplication::StartByCOM},
};

// Case is ignored, so "/RegServer" gives StartRegister, while "/regserver /s" equals no entry and
// gives StartNormal.
int StartModeOf(const char* pszCommandLine)
{
    for (size_t i = 0; i < sizeof(CommandLineSwitches) / sizeof(CommandLineSwitches[0]); ++i)
        if (lstrcmpiA(pszCommandLine, CommandLineSwitches[i].pszText) == 0)
            return CommandLineSwitches[i].nStartMode;
    return VelkApplication::StartNormal;
}

} // namespace

VelkApplication::VelkApplication()
    : m_pMainWindow(0), m_hMainWnd(0), m_hInstance(0), m_nCmdShow(SW_SHOW), m_lpCmdLine(g_szEmptyCommandLine),
      m_pCOMManager(0), m_hAccel(0), m_nStartMode(StartNormal), m_hrOleInitialize(OleInitialize(0))
{
    g_atomWindowClass = 0;
    // The newest object becomes the current one; the destructor clears the pointer only if it
    // still names the object being destroyed.
    g_pApplication = this;
    VariantInit(&vtMissing);
    vtMissing.vt = VT_ERROR;
    vtMissing.scode = DISP_E_PARAMNOTFOUND;
}

VelkApplication::~VelkApplication()
{
    // S_FALSE, meaning OLE was already initialised on this thread, counts as success and needs its
    // matching OleUninitialize too.
    if (SUCCEEDED(m_hrOleInitialize))
        OleUninitialize();
    delete m_pCOMManager;
    m_pCOMManager = 0;
    if (g_pApplication == this)
        g_pApplication = 0;
}

VelkApplication* VelkApplication::GetApp()
{
    return g_pApplication;
}

BOOL VelkApplication::CanUnload()
{
    return !m_pCOMManager || m_pCOMManager->m_nLockCount < 1;
}

BOOL VelkApplication::InitInstance()
{
    return TRUE;
}

void VelkApplication::InitFirstInstance()
{
}

const VelkClassEntry* VelkApplication::GetClassTable()
{
    return 0;
}

// A key goes to the keyboard handling of every library window from the one
// it was sent to upwards, innermost first.
BOOL VelkApplication::PreTranslateMessage(MSG* pMsg)
{
    // Lets 0x100 to 0x108 through, such as WM_KEYDOWN (0x100) and WM_CHAR (0x102); mouse messages
    // skip the walk.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > 0x108)
        return FALSE;
    // For a top-level popup GetParent gives the owner, so the walk passes from a dialog on to the
    // window that owns it.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = GetParent(hWnd)) {
        VelkWindow* pWindow = VelkWindow::FromHandle(hWnd);
        if (pWindow && pWindow->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}

// The object must come from new, and the caller may not touch it afterwards. Manager and main
// window go first, because the destructor run by "delete this" ends OLE.
void VelkApplication::ExitInstance()
{
    if (m_pCOMManager) {
        m_pCOMManager->RevokeClassObjects();
        delete m_pCOMManager;
        m_pCOMManager = 0;
    }
    // The window object's destructor destroys its window.
    delete m_pMainWindow;
    m_pMainWindow = 0;
    delete this;
}

void VelkApplication::RegisterWindowClass()
{
    if (g_atomWindowClass)
        return;
    WNDCLASSEXA windowClass;
    memset(&windowClass, 0, sizeof(windowClass));
    windowClass.cbSize = sizeof(windowClass);
    // Without CS_DBLCLKS Windows sends no double-click messages, and OnLMouseDblClk and
    // OnRMouseDblClk would not run for them.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = VelkWindowProc;
    windowClass.cbWndExtra = 30;
    windowClass.hInstance = m_hInstance;
    windowClass.hIcon = LoadIconA(m_hInstance, "ApplicationIcon");
    windowClass.hCursor = LoadCursorA(0, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = WindowClassName;
    g_atomWindowClass = RegisterClassExA(&windowClass);
}

// Every process registers the class, since its windows need it there;
// InitFirstInstance runs only when no window of the class is open yet.
void VelkApplication::StartWindowClass()
{
    const bool bFirstInstance = FindWindowA(WindowClassName, 0) == 0;
    RegisterWindowClass();
    if (bFirstInstance)
        InitFirstInstance();
}

// The start mode is set even when there is no class table, which counts as success. Register and
// unregister starts return before RegisterClassObjects, so they offer no classes to clients.
BOOL VelkApplication::StartCOMManager(BOOL bInProc)
{
    m_nStartMode = StartModeOf(m_lpCmdLine ? m_lpCmdLine : "");
    delete m_pCOMManager;
    m_pCOMManager = 0;

    const VelkClassEntry* pClassTable = GetClassTable();
    if (!pClassTable)
        return TRUE;
    m_pCOMManager = new VelkCOMManager(m_hInstance, pClassTable, bInProc);
    if (m_nStartMode == StartUnregister) {
        m_pCOMManager->UnregisterServer();
        return TRUE;
    }
    if (m_nStartMode == StartRegister)
        return m_pCOMManager->RegisterServer();
    // Every start writes the registry entries again.
    if (m_pCOMManager->m_nClasses >= 1 && !m_pCOMManager->RegisterServer())
        return FALSE;
    return m_pCOMManager->RegisterClassObjects();
}

BOOL VelkApplication::DllEntry(HINSTANCE hInstance, DWORD dwReason)
{
    switch (dwReason) {
    case DLL_PROCESS_ATTACH:
        m_hInstance = hInstance;
        m_lpCmdLine = g_szEmptyCommandLine;
        m_nCmdShow = SW_SHOW;
        m_hMainWnd = 0;
        m_pMainWindow = 0;
        StartWindowClass();
        if (!StartCOMManager(TRUE)) {
            MessageBoxA(0, "Can not start COM manager of the app\r\nApplication will terminate!", "Application",
                        MB_ICONHAND);
            return FALSE;
        }
        InitInstance();
        return TRUE;
    case DLL_PROCESS_DETACH:
        ExitInstance();
        return TRUE;
    default:
        return TRUE;
    }
}
