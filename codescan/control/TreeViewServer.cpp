// The entry points of CodeScan's in-process server and its one control class.
#include "Bstr.h"
#include "ControlRegistration.h"
#include "DualObject.h"
#include "Module.h"
#include "TreeView.h"

#include <stdexcept>
#include <string>

namespace {

using velkast::activex::ControlServerClass;

// A control that cannot make its class tree tells the user so and is not made.
HRESULT CreateTreeView(REFIID riid, void** object)
{
    try {
        return velkast::com::CreateObject<codescan::win::TreeView>(riid, object);
    } catch (const std::exception& failure) {
        wchar_t host[MAX_PATH] = L"";
        GetModuleFileNameW(nullptr, host, MAX_PATH);
        const wchar_t* title = wcsrchr(host, L'\\');
        const std::wstring text = L"UserControl_Initialize: " + velkast::com::WideFromAnsi(failure.what()) + L" (" +
                                  std::to_wstring(E_FAIL) + L") 0";
        MessageBoxW(nullptr, text.c_str(), title ? title + 1 : host, MB_ICONERROR | MB_OK);
        return E_FAIL;
    }
}

// The version-independent ProgID names the class itself as well as its
// CurVer: script hosts that do not follow CurVer create the control by it too.
const ControlServerClass codeScanControls[] = {
    {{CreateTreeView,
      {.clsid = &CLSID_TreeView,
       .progIdStem = L"CodeScan.TreeView",
       .description = L"CodeScan class tree",
       .clsidUnderVersionIndependentProgId = true,
       .typeLib = &LIBID_CodeScan}},
     {codescan::win::TreeView::classInfo.miscStatus, 1, L"1.0"}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::activex::ControlServerGetClassObject(codeScanControls, {}, clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    const HRESULT canUnload = velkast::com::ServerCanUnloadNow();
    if (canUnload == S_OK)
        codescan::win::ClassTreeWindow::UnregisterWindowClass();
    return canUnload;
}

STDAPI DllRegisterServer()
{
    return velkast::activex::ControlServerRegister(codeScanControls);
}

STDAPI DllUnregisterServer()
{
    return velkast::activex::ControlServerUnregister(codeScanControls);
}
