/*
 * Puts the entry points of a DLL server on top of one application object. VelkDllMain records the
 * module handle at process attach and starts nothing; the first VelkStartDll call creates the
 * application, which VelkDllMain ends on an unload while the process goes on. The COM functions
 * take the application pointer, which may be null, and pass the work to it or to its COM manager.
 */
#include "VelkEntryPoints.h"

#include "VelkCOMManager.h"

namespace {

HINSTANCE g_hServerInstance = 0;
INIT_ONCE g_serverStart = INIT_ONCE_STATIC_INIT;
VelkApplicationCreator g_pfnCreate = 0;
BOOL g_bServerStarted = FALSE;

// Returns TRUE even when the start failed, so that g_serverStart counts as done: a failed start is
// not tried again, and later calls find the result in g_bServerStarted.
BOOL CALLBACK StartServer(PINIT_ONCE, PVOID, PVOID*)
{
    VelkApplication* pApp = g_pfnCreate();
    g_bServerStarted = pApp && pApp->DllEntry(g_hServerInstance, DLL_PROCESS_ATTACH);
    return TRUE;
}

} // namespace

BOOL VelkDllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_hServerInstance = hInstance;
        DisableThreadLibraryCalls(hInstance);
    } else if (dwReason == DLL_PROCESS_DETACH && !lpReserved) {
        // Unloaded while the process goes on: the application ends. When the
        // process itself ends, nothing is left worth the risk of calling
        // into other DLLs.
        if (VelkApplication* pApp = VelkApplication::GetApp())
            pApp->DllEntry(hInstance, DLL_PROCESS_DETACH);
    }
    return TRUE;
}

VelkApplication* VelkStartDll(VelkApplicationCreator pfnCreate)
{
    // Stored first because StartServer reads the creator from this global, not from a parameter.
    g_pfnCreate = pfnCreate;
    InitOnceExecuteOnce(&g_serverStart, StartServer, 0, 0);
    return g_bServerStarted ? VelkApplication::GetApp() : 0;
}

HRESULT VelkDllCanUnloadNow(VelkApplication* pApp)
{
    // The conditional binds last: S_OK when there is no application or when it can unload.
    return !pApp || pApp->CanUnload() ? S_OK : S_FALSE;
}

HRESULT VelkDllGetClassObject(VelkApplication* pApp, REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (!pApp || !pApp->m_pCOMManager) {
        if (ppv)
            *ppv = 0;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return pApp->m_pCOMManager->GetClassObject(rclsid, riid, ppv);
}

// A DLL without COM classes has nothing to register: that succeeds.
HRESULT VelkDllRegisterServer(VelkApplication* pApp)
{
    if (!pApp)
        return E_FAIL;
    return !pApp->m_pCOMManager || pApp->m_pCOMManager->RegisterServer() ? S_OK : E_FAIL;
}

HRESULT VelkDllUnregisterServer(VelkApplication* pApp)
{
    if (!pApp)
        return E_FAIL;
    return !pApp->m_pCOMManager || pApp->m_pCOMManager->UnregisterServer() ? S_OK : E_FAIL;
}
