// The entry points of velkast_probe_control.dll and its one control class.
#include "ControlRegistration.h"
#include "DualObject.h"
#include "ProbeControl.h"
#include "probe.h"

namespace {

using velkast::activex::ControlServerClass;
using velkast::activex::probe::ProbeControl;

// Class creation, registration and unregistration all read this one table, so the keys removed are
// those of the classes written. Only the public type library is named here; the hidden one must
// stay out of the registry.
const ControlServerClass probeControls[] = {
    {{velkast::com::CreateObject<ProbeControl>,
      {&CLSID_ProbeCtrl, L"VelkastTest.ProbeCtrl", L"Velkast probe control", L"Apartment", 1, false,
       &LIBID_VelkastProbeLib}},
     {ProbeControl::classInfo.miscStatus, 1, L"1.0"}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::activex::ControlServerGetClassObject(probeControls, {}, clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    // The answer covers the whole module: objects and LockServer calls hold it through LockModule
    // until their matching UnlockModule.
    return velkast::com::ServerCanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return velkast::activex::ControlServerRegister(probeControls);
}

STDAPI DllUnregisterServer()
{
    return velkast::activex::ControlServerUnregister(probeControls);
}
