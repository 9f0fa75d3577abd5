// The entry points of programs and in-process servers built on the library.
// A program writes IMPLEMENT_WINMAIN, a DLL IMPLEMENT_DLLMAIN, with its
// application class, in its application source (see velkast.h). A DLL's own
// exports call VelkDllApplication(), which IMPLEMENT_DLLMAIN defines, before
// they use the application object.
#ifndef VELKENTRYPOINTS_H
#define VELKENTRYPOINTS_H

#include <windows.h>
#include <ole2.h>

#include "VelkApplication.h"

typedef VelkApplication* (*VelkApplicationCreator)();

// The DLL's work behind its entry points. Under the loader lock DllMain only
// records the instance; the application object is made, and its DllEntry
// attach work done, once, by VelkStartDll at the first call of an export.
// It answers 0 when that work failed.
BOOL VelkDllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);
VelkApplication* VelkStartDll(VelkApplicationCreator pfnCreate);
HRESULT VelkDllCanUnloadNow(VelkApplication* pApp);
HRESULT VelkDllGetClassObject(VelkApplication* pApp, REFCLSID rclsid, REFIID riid, void** ppv);
HRESULT VelkDllRegisterServer(VelkApplication* pApp);
HRESULT VelkDllUnregisterServer(VelkApplication* pApp);

#define IMPLEMENT_WINMAIN(theApp)                                                                           \
    int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)         \
    {                                                                                                       \
        return (new theApp)->Run(hInstance, hPrevInstance, lpCmdLine, nCmdShow);                            \
    }

#define IMPLEMENT_DLLMAIN(theApp)                                                                           \
    static VelkApplication* VelkNewApplication() { return new theApp; }                                     \
    VelkApplication* VelkDllApplication() { return VelkStartDll(VelkNewApplication); }                      \
    extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved)                 \
    {                                                                                                       \
        return VelkDllMain(hInstance, dwReason, lpReserved);                                                \
    }                                                                                                       \
    extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow(void)                          \
    {                                                                                                       \
        return VelkDllCanUnloadNow(VelkDllApplication());                                                     \
    }                                                                                                       \
    extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID rclsid, REFIID riid, \
                                                                              LPVOID* ppv)                  \
    {                                                                                                       \
        return VelkDllGetClassObject(VelkDllApplication(), rclsid, riid, ppv);                                \
    }                                                                                                       \
    extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer(void)                        \
    {                                                                                                       \
        return VelkDllRegisterServer(VelkDllApplication());                                                   \
    }                                                                                                       \
    extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer(void)                      \
    {                                                                                                       \
        return VelkDllUnregisterServer(VelkDllApplication());                                                 \
    }

#endif
