// VelkApplication: the one application object of a program or in-process
// server built on the library. It owns the process-wide state, tells from the
// command line how the program was started (normally, by COM, or to register
// or unregister its COM classes), starts the COM manager, registers the
// library's window class and runs the message loop, which keeps a COM local
// server alive while clients hold it. Created with new: ExitInstance deletes
// it.
#ifndef VELKAPPLICATION_H
#define VELKAPPLICATION_H

#include <windows.h>
#include <oleauto.h>

class VelkWindow;
class VelkCOMManager;
struct VelkClassEntry;

// The value that generated wrapper code passes for an omitted optional
// argument: VT_ERROR holding DISP_E_PARAMNOTFOUND.
extern VARIANT vtMissing;

class VelkApplication
{
public:
    enum StartMode { StartNormal = 0, StartByCOM = 1, StartRegister = 2, StartUnregister = 3 };

    VelkApplication();

    // The derived class creates and shows the main window here and may load
    // m_hAccel. The result is not used.
    virtual BOOL InitInstance();
    // Revokes the class objects, deletes the COM manager, then the object
    // itself.
    virtual void ExitInstance();
    // Runs once the window class is registered, when no window of the class
    // was open yet on the desktop.
    virtual void InitFirstInstance();
    // The program's whole life; WinMain returns its result.
    virtual int Run(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
    // The life of an in-process server, for a DLL's entry points.
    virtual BOOL DllEntry(HINSTANCE hInstance, DWORD dwReason);
    virtual ~VelkApplication();
    // Keyboard handling of the library's windows before a message is
    // dispatched; TRUE when it took the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The COM class table; 0 for a program without COM classes.
    virtual const VelkClassEntry* GetClassTable();
    // Registers "VelkWindowClass" once per process.
    virtual void RegisterWindowClass();
    // Reads the start mode from the command line and starts the COM manager.
    virtual BOOL StartCOMManager(BOOL bInProc);

    static VelkApplication* GetApp();
    // TRUE when no COM client holds the server.
    BOOL CanUnload();

    // The main window object, set by InitInstance; ExitInstance deletes it.
    VelkWindow* m_pMainWindow;
    // The main window: the message loop runs while it lives. A program
    // started by COM that opens a window later may store it here.
    HWND m_hMainWnd;
    HINSTANCE m_hInstance;
    int m_nCmdShow;
    // The whole command line; empty for a DLL.
    LPSTR m_lpCmdLine;
    // 0 for a program without COM classes.
    VelkCOMManager* m_pCOMManager;
    HACCEL m_hAccel;
    // One of StartMode.
    int m_nStartMode;

private:
    VelkApplication(const VelkApplication&);
    VelkApplication& operator=(const VelkApplication&);

    void StartWindowClass();
    BOOL PumpMessage(MSG& msg, BOOL bUseAccelerators);
    int RunMainWindowLoop();
    void RunForCOMClients();

    HRESULT m_hrOleInitialize;
};

#endif
