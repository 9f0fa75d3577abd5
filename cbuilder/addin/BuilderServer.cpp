// The entry points of VelkCBuilder.dll: its one creatable class, Builder,
// registered with the library's type library, which goes again with it.
#include "Builder.h"

#include "DualObject.h"
#include "InprocServer.h"
#include "Module.h"

namespace {

using velkast::com::ServerClass;

// One class table serves the whole module: class lookup, registration and unregistration all read
// it, so an entry added here reaches all three. The exports hold no logic of their own beyond
// passing this table, or the module's instance handle, to the shared server code.
const ServerClass builderClasses[] = {
    {velkast::com::CreateObject<cbuilder::addin::Builder>,
     {.clsid = &CLSID_Builder,
      .progIdStem = L"VelkCBuilder.Builder",
      .description = L"VelkCBuilder.Builder",
      .clsidUnderVersionIndependentProgId = true,
      .typeLib = &LIBID_VelkCBuilder}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::com::ServerGetClassObject(builderClasses, clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return velkast::com::ServerCanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return velkast::com::ServerRegister(builderClasses);
}

STDAPI DllUnregisterServer()
{
    velkast::com::ServerUnregister(builderClasses);
    // Version 1.0, the neutral locale and the 64-bit platform together pick the registration to
    // remove. The result is dropped, so a type library that was not registered still ends in S_OK.
    UnRegisterTypeLib(LIBID_VelkCBuilder, 1, 0, LOCALE_NEUTRAL, SYS_WIN64);
    return S_OK;
}
