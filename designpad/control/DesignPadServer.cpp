// The entry points of designpad.ocx and its one control class.
#include "CDesignPadCtrl.h"
#include "ControlRegistration.h"
#include "DualObject.h"
#include "designpad.h"

namespace {

using designpad::win::CDesignPadCtrl;
using velkast::activex::ControlServerClass;

// The single table behind class lookup, registration and unregistration, so the three cannot
// disagree about the class. Apartment threading makes COM keep each object on the single-threaded
// apartment that created it.
const ControlServerClass designPadControls[] = {
    {{velkast::com::CreateObject<CDesignPadCtrl>,
      {&CLSID_DesignPad, L"DESIGNPAD.DesignPadCtrl", L"DesignPad Control", L"Apartment", 1, false,
       &LIBID_DESIGNPADLib}},
     {CDesignPadCtrl::classInfo.miscStatus, 1, L"1.0"}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::activex::ControlServerGetClassObject(designPadControls, {}, clsid, riid, object);
}

// COM asks this before it unloads the library; S_OK permits unloading, S_FALSE keeps the code
// mapped.
STDAPI DllCanUnloadNow()
{
    return velkast::com::ServerCanUnloadNow();
}

// Called by tools such as regsvr32, which report a failing HRESULT to the user.
STDAPI DllRegisterServer()
{
    return velkast::activex::ControlServerRegister(designPadControls);
}

STDAPI DllUnregisterServer()
{
    return velkast::activex::ControlServerUnregister(designPadControls);
}
